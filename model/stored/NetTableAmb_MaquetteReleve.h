#pragma once
// The stored forms of the grade-transcript templates and their built-in
// standard template (model/stored/decl/MaquettesReleve.toml). Every older
// layout knows the standard template by its label, whatever origin it holds.

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/MaquettesReleve.h"

namespace vsm {

// Grades files before 12: only the frame flag and the colour of each footer
// block are taken.
class TNetMaquetteReleveAvant12_0_0 : public TNetMaquetteReleveAvant12_0_0_Base {
public:
    using TNetMaquetteReleveAvant12_0_0_Base::TNetMaquetteReleveAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetMaquetteReleveAvant12_0_0& ASource, TypeMaquetteReleve& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetMaquetteReleveKORAvantAmberon : public TNetMaquetteReleveKORAvantAmberon_Base {
public:
    using TNetMaquetteReleveKORAvantAmberon_Base::TNetMaquetteReleveKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetMaquetteReleveKORAvantAmberon& ASource, TypeMaquetteReleve& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetMaquetteReleveKorAvant21_0_0_ : public TNetMaquetteReleveKorAvant21_0_0__Base {
public:
    using TNetMaquetteReleveKorAvant21_0_0__Base::TNetMaquetteReleveKorAvant21_0_0__Base;

protected:
    void CompleterLecture(const TypeNetMaquetteReleveKorAvant21_0_0_& ASource, TypeMaquetteReleve& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetMaquetteReleveKorAvant22_0_0_ : public TNetMaquetteReleveKorAvant22_0_0__Base {
public:
    using TNetMaquetteReleveKorAvant22_0_0__Base::TNetMaquetteReleveKorAvant22_0_0__Base;

protected:
    void CompleterLecture(const TypeNetMaquetteReleveKorAvant22_0_0_& ASource, TypeMaquetteReleve& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

inline constexpr TChaineRessource NetTableAmb_MaquetteReleve_RS_Standard{"NetTableAmb_MaquetteReleve_RS_Standard",
                                                                         u"Standard"};

// The standard template: found by its origin, else by its label, else made
// when creation is allowed; one found by its label or made is given its
// origin (also when nothing may be created). The table then keeps its number
// (0 when there is none).
class TGestionnaireArticlesInitiauxMaquetteReleve : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
