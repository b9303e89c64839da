#pragma once
// A settings block handed to a test table.

namespace vsm {
struct TParametresEssai {
    int Valeur = 0;
};
} // namespace vsm
