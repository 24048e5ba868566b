// modulewriter: writes a data module from a data text file.
//
//   modulewriter VERSES.txt MODULE.dll
//
// VERSES.txt holds one verse a line, "chapter|verse|text", every verse of the chapter table.
// MODULE.dll becomes a 32-bit Windows library with one resource "QDATA" of type "QDATA": the
// module text, ready for the program to read.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/modulewriter/moduletext.h"
#include "tools/modulewriter/resourcelibrary.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: modulewriter VERSES.txt MODULE.dll\n");
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + std::string(argv[1]));
    const std::string contents((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    const std::string module =
        BuildResourceLibrary({{"QDATA", "QDATA", BuildModuleText(ParseVerseFile(contents))}});
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    if (!out.write(module.data(), static_cast<std::streamsize>(module.size())) || !out.flush()) {
      throw std::runtime_error("cannot write " + std::string(argv[2]));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "modulewriter: %s: %s\n", argv[1], e.what());
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
