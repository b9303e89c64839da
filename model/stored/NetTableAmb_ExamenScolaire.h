#pragma once
// The stored forms of the exam series (model/stored/decl/LivretEtSeriesExamen.toml)
// and the twenty built-in series every base holds.

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/LivretEtSeriesExamen.h"

#include <span>

namespace vsm {

// One built-in series: its origin and its four texts.
struct TSerieExamenPredefinie {
    TypeOrigineCreationExamenScolaire Origine;
    const char16_t* Abreviation;
    const char16_t* LibelleCourt;
    const char16_t* LibelleLong;
    const char16_t* LibelleOption;
};

// The twenty built-in series, in origin order.
std::span<const TSerieExamenPredefinie> SeriesExamenPredefinies();

// The origin of a series of the oldest grades files, recognised by its
// abbreviation and long label (blanks around them and letter case aside)
// among the names the built-in series had then; OCES_Utilisateur when none.
TypeOrigineCreationExamenScolaire OrigineSerieExamenAncienne(const QString& AAbreviation,
                                                             const QString& ALibelleLong);

// Grades files before 12 held no origin.
class TNetExamenScolaireKORAvant12_0_0 : public TNetExamenScolaireKORAvant12_0_0_Base {
public:
    using TNetExamenScolaireKORAvant12_0_0_Base::TNetExamenScolaireKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetExamenScolaireKORAvant12_0_0& ASource, TypeExamenScolaire& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The twenty built-in series: each found by its origin, else by its
// abbreviation and long label (then given its origin unless nothing may
// change); made when missing and creation is allowed; then kept from change
// by the table.
class TGestionnaireArticlesInitiauxExamenScolaire : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
