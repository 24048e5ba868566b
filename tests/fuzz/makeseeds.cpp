// Writes the seed corpus of the resource-reader fuzz target into the folder given: small libraries
// made by the module writer, one of them a data module with the first chapter's lines.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/modulewriter/moduletext.h"
#include "tools/modulewriter/resourcelibrary.h"

namespace {

// Replaces the file's content and tells whether the stream took the bytes. If the open fails, the
// stream is already in a failed state, so the write does nothing and the result is false.
bool Write(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  return static_cast<bool>(out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: makeseeds FOLDER\n");
    return 2;
  }
  // The folder must exist already, because opening a file stream does not create one.
  const std::string dir = argv[1];
  std::string firstChapter = ScrambleText("Chapter 1|Al-Fatiha");
  const char* verses[] = {"In the name of Allah, the Beneficent, the Merciful.",
                          "All praise is due to Allah, the Lord of the Worlds.",
                          "The Beneficent, the Merciful."};
  // Each line is scrambled separately and joined by a plain CR LF; v = 0 gives the line numbered
  // 1.
  for (int v = 0; v < 3; ++v)
    firstChapter += "\r\n" + ScrambleText(std::to_string(v + 1) + "|" + verses[v]);

  const std::vector<TLibraryResource> module = {{"QDATA", "QDATA", firstChapter}};
  // Each key occurs twice but no pair repeats, so matching on one key alone could return the wrong
  // bytes.
  const std::vector<TLibraryResource> several = {{"QDATA", "QDATA", "a\r\nb"},
                                                 {"QDATA", "OTHER", "other"},
                                                 {"TEXT", "OTHER", ""},
                                                 {"TEXT", "QDATA", "swapped"}};
  // The first failed write stops the chain, leaving the later seeds unwritten.
  const bool ok = Write(dir + "/module", BuildResourceLibrary(module)) &&
                  Write(dir + "/several", BuildResourceLibrary(several)) &&
                  Write(dir + "/none", BuildResourceLibrary({}));
  if (!ok) {
    std::fprintf(stderr, "makeseeds: cannot write into %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
