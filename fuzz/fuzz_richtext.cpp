// Fuzz target: the rich-text parser, and the text field's layout of what it parsed. The first byte of an input
// sets the field (wrapping, multiline, auto-size, box width); the rest is the markup. A text either parses into
// at least one paragraph or shows as plain text; nothing in it crashes the parser or the layout.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "runtime/display.h"
#include "runtime/richtext_p.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::startQt(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t mode = data[0];
  std::string html(reinterpret_cast<const char*>(data + 1), size - 1);

  const rt::detail::RichText parsed = rt::detail::parseRichText(html);
  if (parsed.ok && parsed.paras.empty()) std::abort();  // a parsed text has a paragraph at least
  std::string joined;
  for (size_t i = 0; i < parsed.paras.size(); ++i) {
    if (i) joined += '\n';
    for (const auto& run : parsed.paras[i].runs) joined += run.text;
  }
  if (parsed.ok && joined != parsed.plain) std::abort();  // the plain text is the runs' text

  // Laying out is slower than parsing: only for texts a field would plausibly hold.
  if (html.size() > 2048) return 0;
  rt::TextField field;
  field.setWordWrap(mode & 1);
  field.setMultiline(mode & 2);
  field.setAutoSize(static_cast<rt::AutoSize>((mode >> 2) & 3));
  field.setSize(double(((mode >> 4) & 15) * 40), 24);
  field.setHtmlText(html);
  if (field.textWidth() < 0 || field.textHeight() < 0 || field.numLines() < 0) std::abort();
  (void)field.plainText();
  return 0;
}
