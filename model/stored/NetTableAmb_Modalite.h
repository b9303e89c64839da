#pragma once
// The stored forms of the teaching modes (model/stored/decl/NomenclaturesEtModalites.toml):
// the modes of older timetable files known by their code, and the managers of
// the built-in teaching, assignment and service modes.

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/NomenclaturesEtModalites.h"

namespace vsm {

// Timetable files before 20: the origin of a mode from its code. The code of
// general courses is "ss" in an Italian installation, "AF" in a German one,
// "CG" elsewhere (case ignored); an empty code is the empty mode.
class TNetModaliteTEVAvant20_0_0 : public TNetModaliteTEVAvant20_0_0_Base {
public:
    using TNetModaliteTEVAvant20_0_0_Base::TNetModaliteTEVAvant20_0_0_Base;
    static TypeOrigineCreationModalite OrigineDeCode(const QString& ACode);

protected:
    void CompleterLecture(const TypeNetModaliteTEVAvant20_0_0& ASource, TypeModalite& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

inline constexpr TChaineRessource Chaines_ClientsServeurs_RS_WinCoursModaliteCG{
    "Chaines_ClientsServeurs_RS_WinCoursModaliteCG", u"CG"};
inline constexpr TChaineRessource NetTableAmb_ModaliteAffectation_RS_POSTEDEF{
    "NetTableAmb_ModaliteAffectation_RS_POSTEDEF", u"POSTE DEF"};
inline constexpr TChaineRessource NetTableAmb_ModaliteAffectation_RS_REMPLACEME{
    "NetTableAmb_ModaliteAffectation_RS_REMPLACEME", u"REMPLACEME"};
inline constexpr TChaineRessource NetTableAmb_ModaliteService_RS_DefautMITMPS{
    "NetTableAmb_ModaliteService_RS_DefautMITMPS", u"MI-TMPS"};
inline constexpr TChaineRessource NetTableAmb_ModaliteService_RS_DefautTMPSPLEIN{
    "NetTableAmb_ModaliteService_RS_DefautTMPSPLEIN", u"TMPS PLEIN"};
inline constexpr TChaineRessource NetTableAmb_ModaliteService_RS_DefautTMPSPART{
    "NetTableAmb_ModaliteService_RS_DefautTMPSPART", u"TMPS PART"};

// The empty mode and the mode of general courses: each found by its origin
// only, else made when creation is allowed; the table keeps their numbers
// (0 when missing).
class TGestionnaireArticlesInitiauxModalite : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void Initialiser(bool ASansCreation) override;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

// "POSTE DEF" then "REMPLACEME": each found by its origin, else by its label,
// else made when creation is allowed; one found by label or made gets its
// origin, also when nothing may be created.
class TGestionnaireArticlesInitiauxModaliteAffectation : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

// "MI-TMPS", "TMPS PLEIN" then "TMPS PART", as the assignment modes.
class TGestionnaireArticlesInitiauxModaliteService : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
