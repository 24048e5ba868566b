#pragma once
// Digits in any base from 2 to 36, the standard CRC-32, and a file's fingerprint: a short text
// made of the CRC-32 of its bytes and its size, the integrity test of the data modules.
#include <array>
#include <cstdint>
#include <string>

// The digit bases of a fingerprint's four groups. The expected fingerprints of the data modules
// are made with these same values, so they change only together with those. With these bases a
// module of 280 KB to 1.6 MB whose CRC-32 has eight hexadecimal digits has a 28-character
// fingerprint, the length the program's expected fingerprints have.
inline constexpr uint32_t FingerprintBase1 = 16;  // CRC-32, most significant digit first
inline constexpr uint32_t FingerprintBase2 = 36;  // size, digits reversed
inline constexpr uint32_t FingerprintBase3 = 16;  // CRC-32, digits reversed
inline constexpr uint32_t FingerprintBase4 = 23;  // size, digits reversed
inline constexpr std::array<uint32_t, 4> FingerprintBases = {FingerprintBase1, FingerprintBase2,
                                                             FingerprintBase3, FingerprintBase4};

// The lookup table of the reflected CRC-32 (polynomial $EDB88320: zip, PNG, V.42).
extern const std::array<uint32_t, 256> Crc32Table;

// "0".."9" for 0..9, "A".."Z" for 10..35, empty for any other value.
std::string DigitChar(int32_t Value);
// Value's digits in Base (2..36), most significant first; empty for 0. Raises ERangeError for a
// base outside 2..36.
std::string ToBase(uint32_t Base, uint32_t Value);

uint32_t Crc32Byte(uint8_t B, uint32_t Crc);
// The same as Crc32Byte over the Len bytes of Buffer in order.
void Crc32Update(const void* Buffer, uint32_t Len, uint32_t& Crc);
uint32_t InvertBits(uint32_t X);

// -1, 0 or 1 as A is below, equal to or above B.
int32_t CompareInt(int32_t A, int32_t B);
// True when S, trimmed of blanks and control characters, converts to a signed 32-bit integer
// (sign, decimal digits, or "$"/"0x" and hexadecimal digits).
bool IsInteger(const std::string& S);

// The size in bytes of the directory entry FileName names (relative names against the current
// folder, any kind of entry); -1 when there is none. Raises EIntOverflow for a size past 32 bits.
int32_t FileSizeOf(const std::string& FileName);

// The CRC-32 of the file's bytes after its first Skip bytes, read in blocks of FileCRC32BlockSize.
// IOError is the system's error number of the failing open or read (0 when none); Count is the
// number of bytes summed, left as given when the open fails (Crc is then 0). Raises EInOutError
// when the file cannot be closed.
inline constexpr uint32_t FileCRC32BlockSize = 32768;
void FileCRC32(const std::string& FileName, int32_t Skip, uint32_t& Crc, uint16_t& IOError,
               uint32_t& Count);

// "crc-size=crc-size" in the four FingerprintBases (the last three groups reversed) for the file's
// bytes after its first Skip bytes; empty when the file is missing, its size does not fit in 32
// bits, it cannot be read whole, or reading gives another number of bytes than its entry's size
// says.
std::string FileFingerprintFrom(const std::string& FileName, int32_t Skip);
std::string FileFingerprint(const std::string& FileName);

// The message shown when a program or data file fails its check.
inline constexpr char VerifyFailedText[] =
    "Severe Software Error:  Verification Failed\r\n"
    "\r\n"
    "One or more of the Program/Data Files have failed Validation.\r\n"
    "\r\n"
    "This problem could be caused by any of the following:-\r\n"
    "\r\n"
    "1) This Software may have been Tampered with.\r\n"
    "2) Faulty Installation or Files Deleted\r\n"
    "3) Your computer may be infected with a Virus\r\n"
    "\r\n"
    "Recommendation:-\r\n"
    "\r\n"
    "Re-install this Software again.";
