#pragma once
// Registry reads, the program-file picker and shell open: the same routines serve ardentine and
// orvanta, so this file is compiled into both and depends on neither.
#include <cstdint>
#include <string>
#include <variant>
#include "forms/commondialog.h"
#include "forms/form.h"
#include "platform/launcher.h"
#include "platform/registry.h"

namespace shellreg {

// Empty, a text, or a 32-bit number, as a registry value can be.
using RegistryVariant = std::variant<std::monostate, std::string, std::int32_t>;

// Reads one value under HKEY_CLASSES_ROOT into `registryValue`; every failure leaves it as it was.
void ReadClassesRootValue(platform::Registry& registry, const std::string& keyPath,
                          const std::string& valueName, RegistryVariant& registryValue);
// Reads one value of an open key. A string keeps its terminating NUL as its last character.
// Result: the registry call's code, or -1 for a value type it does not read.
long ReadRegistryValue(platform::Registry& registry, platform::HKEY key, const std::string& valueName,
                       RegistryVariant& value);
// The Open dialog as the caller prepared it; OK stores the full path, Cancel keeps the old one.
void PickProgramFile(forms::CommonDialog& dialog, std::string& pickedProgramFile);
// Asks the desktop to open a web address or file; failures are ignored.
void ShellOpen(platform::Launcher& launcher, forms::Form& owner, const std::string& target);

// The text of a variant ("" when empty, the decimal number for a number), NUL kept.
std::string variantText(const RegistryVariant& v);

} // namespace shellreg
