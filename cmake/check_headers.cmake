# Fails when a header of the game or of the runtime includes simdjson or data/Zrecord.h (which holds it): the
# parser costs some 3 s of compile in every file that sees it, so only the sources that read JSON include it.
#   cmake -DSRC=<checkout> -P cmake/check_headers.cmake
file(GLOB_RECURSE headers ${SRC}/src/*.h ${SRC}/runtime/*.h)
set(bad "")
foreach(h ${headers})
  if(h MATCHES "/src/data/Zrecord\\.h$")
    continue()
  endif()
  file(STRINGS ${h} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](simdjson\\.h|data/Zrecord\\.h)[>\"]")
  if(hits)
    file(RELATIVE_PATH rel ${SRC} ${h})
    string(APPEND bad "  ${rel}\n")
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "These headers include simdjson or data/Zrecord.h; include data/Zpool.h, or move the "
                      "include into the .cpp file:\n${bad}")
endif()
