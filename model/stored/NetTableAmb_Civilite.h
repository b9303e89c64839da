#pragma once
// The stored forms of the civilities and their built-in rows
// (model/stored/decl/Civilites.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/Civilites.h"

namespace vsm {

class TNetCivilite : public TNetCivilite_Base {
public:
    using TNetCivilite_Base::TNetCivilite_Base;

protected:
    void CompleterLecture(const TypeNetCivilite& ASource, TypeCivilite& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeCivilite& ASource, TypeNetCivilite& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

// Grades files before 12: the built-in civilities are known by their names.
class TNetCiviliteKORAvant12_0_0 : public TNetCiviliteKORAvant12_0_0_Base {
public:
    using TNetCiviliteKORAvant12_0_0_Base::TNetCiviliteKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetCiviliteKORAvant12_0_0& ASource, TypeCivilite& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

inline constexpr TChaineRessource NetTableAmb_Civilite_RS_Monsieur{"NetTableAmb_Civilite_RS_Monsieur", u"M."};
inline constexpr TChaineRessource NetTableAmb_Civilite_RS_Mademoiselle{"NetTableAmb_Civilite_RS_Mademoiselle",
                                                                        u"Mlle"};
inline constexpr TChaineRessource NetTableAmb_Civilite_RS_Madame{"NetTableAmb_Civilite_RS_Madame", u"Mme"};
inline constexpr TChaineRessource NetTableAmb_Civilite_RS_MonsieurMadame{"NetTableAmb_Civilite_RS_MonsieurMadame",
                                                                          u"M. et Mme"};

// The four built-in civilities: each found by its origin, else by its label
// (and then given its origin unless nothing may change); made when missing
// and creation is allowed; then protected by the table.
class TGestionnaireArticlesInitiauxCivilite : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
