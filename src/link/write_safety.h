// The two safeguards of a write as the desktop program keeps them in its
// settings file: "Back up before writing" and "Verify after writing", both on
// unless the user turned them off.
#pragma once

#include "program/profile_store.h"

namespace rp16 {

inline constexpr const char* WriteSafetySection = "Transfer";
inline constexpr const char* BackupBeforeWriteKey = "BackupBeforeWrite";
inline constexpr const char* VerifyAfterWriteKey = "VerifyAfterWrite";

struct WriteSafety {
    bool backup = true;
    bool verify = true;
};

// Only a stored 0 turns a safeguard off: a missing or damaged value keeps it.
WriteSafety ReadWriteSafety(const ProfileStore& profile);
void StoreWriteSafety(const ProfileStore& profile, const WriteSafety& safety);

}  // namespace rp16
