#pragma once
// Addresses of the image groups in the program file's resources, made when the program starts
// (the page builder forms its own; nothing reads these).
#include <array>
#include <string>

extern std::array<std::string, 3> ResImagePaths;
