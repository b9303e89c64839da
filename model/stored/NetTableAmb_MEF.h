#pragma once
// The stored forms of the formations: the formations of grades files before
// 12, whose duplicates (same two codes) are merged into the first one read
// (model/stored/decl/NomenclaturesEtModalites.toml).

#include "model/stored/decl/NomenclaturesEtModalites.h"

namespace vsm {

// The old idents of the formations of a grades file before 12 to the idents
// of the formations they end on; the older layouts of the tables that refer
// to formations translate through it.
inline constexpr char16_t NomTranslateurMEFKorAvant12[] = u"MEFKorAvant12_GestionClePrimaire";

// Grades files before 12: a formation whose two codes are those of a
// formation already in the base is dropped without a message, and its ident
// ends on that formation; any other is kept under its own ident.
class TNetMEFKORAvant12_0_0 : public TNetMEFKORAvant12_0_0_Base {
public:
    using TNetMEFKORAvant12_0_0_Base::TNetMEFKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetMEFKORAvant12_0_0& ASource, TypeMEF& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

// Grades files before 12 get the formations' translator in the base's
// converter dictionary, whether or not the formations have a stored form.
void ApresInstanciationMEF(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
