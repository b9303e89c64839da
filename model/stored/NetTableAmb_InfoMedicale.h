#pragma once
// The stored forms of the medical information items and their 23 built-in
// items (model/stored/decl/InfosMedicalesEtInspecteurs.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/InfosMedicalesEtInspecteurs.h"

#include <span>

namespace vsm {

class TNetInfoMedicale : public TNetInfoMedicale_Base {
public:
    using TNetInfoMedicale_Base::TNetInfoMedicale_Base;

protected:
    void CompleterLecture(const TypeNetInfoMedicale& ASource, TypeInfoMedicale& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeInfoMedicale& ASource, TypeNetInfoMedicale& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

// Grades files before 12: the built-in items are known by their labels.
class TNetInfoMedicaleKORAvant12_0_0 : public TNetInfoMedicaleKORAvant12_0_0_Base {
public:
    using TNetInfoMedicaleKORAvant12_0_0_Base::TNetInfoMedicaleKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetInfoMedicaleKORAvant12_0_0& ASource, TypeInfoMedicale& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// One built-in item: its origin, kind, food flag, the French name older files
// carry and the label a new item is given.
struct TInfoMedicalePredefinie {
    TypeOrigineCreationInfoMedicale Origine;
    TypeGenreInfoMedicale Genre;
    bool Alimentaire;
    const char16_t* NomFrancais;
    TChaineRessource Libelle;
};

// The 23 built-in items, in the order of their origins.
std::span<const TInfoMedicalePredefinie> InfosMedicalesPredefinies();

// The origin of an item of an older file: the first built-in item of that
// kind whose French name equals the label (outer blanks and case ignored);
// a user's item otherwise.
TypeOrigineCreationInfoMedicale OrigineDInfoMedicale(TypeGenreInfoMedicale AGenre, const QString& ALibelle);

// The 23 built-in items: each found by its origin, else (unless nothing may
// change) by its kind and label and then given its origin, else made; each
// one found or made is protected by the table.
class TGestionnaireArticlesInitiauxInfoMedicale : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
