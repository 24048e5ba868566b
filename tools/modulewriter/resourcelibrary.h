// Writes a 32-bit Windows library (PE DLL) whose only content is a set of named resources.
#pragma once

#include <string>
#include <vector>

// One resource of the library: its type name, its own name and its bytes. Names are ASCII and are
// stored as given; readers look names up in capitals, the way resource compilers store them.
struct TLibraryResource {
  std::string Type;
  std::string Name;
  std::string Data;
};

// The bytes of a library that holds the resources, each under the neutral language. The image has
// one section, ".rsrc", no code and no time stamp, so the same resources always give the same
// bytes. Raises std::invalid_argument for an empty or non-ASCII name or a duplicate type and name.
std::string BuildResourceLibrary(const std::vector<TLibraryResource>& resources);
