#pragma once
// What the script library's tests share: a started tessaly with a document fixture, and the
// stored text of a resource.
#include <string>
#include <string_view>
#include "tessaly/scripts/resources.h"
#include "tessaly/tests/documents_fixture.h"

namespace tessaly::testing {

// The stored text of a resource without its padding.
inline std::string storedText(int id) {
    std::string_view bytes = scripts::LoadResData(id, "TEXT");
    return std::string(bytes.substr(0, bytes.find('\0')));
}

} // namespace tessaly::testing
