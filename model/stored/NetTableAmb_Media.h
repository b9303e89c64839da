#pragma once
// The stored forms of the media of the actions with families and their
// twelve built-in media (model/stored/decl/ListesVieScolaire.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/ListesVieScolaire.h"

namespace vsm {

// Grades files before 20: the origin is known by the label.
class TNetMediaKORAvantAmberon : public TNetMediaKORAvantAmberon_Base {
public:
    using TNetMediaKORAvantAmberon_Base::TNetMediaKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetMediaKORAvantAmberon& ASource, TypeMedia& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

inline constexpr TChaineRessource Chaines_ClientsServeurs_RS_KorActionDeSuiviTelephone{
    "Chaines_ClientsServeurs_RS_KorActionDeSuiviTelephone", u"Téléphone"};
inline constexpr TChaineRessource Chaines_ClientsServeurs_RS_KorActionDeSuiviCourrier{
    "Chaines_ClientsServeurs_RS_KorActionDeSuiviCourrier", u"Courrier"};
inline constexpr TChaineRessource Chaines_ClientsServeurs_RS_KorActionDeSuiviFax{
    "Chaines_ClientsServeurs_RS_KorActionDeSuiviFax", u"Fax"};
inline constexpr TChaineRessource Chaines_ClientsServeurs_RS_KorActionDeSuiviMail{
    "Chaines_ClientsServeurs_RS_KorActionDeSuiviMail", u"E-mail"};
inline constexpr TChaineRessource Chaines_ClientsServeurs_RS_KorActionDeSuiviEntretien{
    "Chaines_ClientsServeurs_RS_KorActionDeSuiviEntretien", u"Entretien"};
inline constexpr TChaineRessource Chaines_ClientsServeurs_RS_KorActionDeSuiviSMS{
    "Chaines_ClientsServeurs_RS_KorActionDeSuiviSMS", u"SMS"};
inline constexpr TChaineRessource NetTableAmb_Media_RS_KorActionDeSuiviCodeTelephone{
    "NetTableAmb_Media_RS_KorActionDeSuiviCodeTelephone", u"Tél"};
inline constexpr TChaineRessource NetTableAmb_Media_RS_KorActionDeSuiviCodeCourrier{
    "NetTableAmb_Media_RS_KorActionDeSuiviCodeCourrier", u"Cou"};
inline constexpr TChaineRessource NetTableAmb_Media_RS_KorActionDeSuiviCodeFax{
    "NetTableAmb_Media_RS_KorActionDeSuiviCodeFax", u"Fax"};
inline constexpr TChaineRessource NetTableAmb_Media_RS_KorActionDeSuiviCodeMail{
    "NetTableAmb_Media_RS_KorActionDeSuiviCodeMail", u"Mail"};
inline constexpr TChaineRessource NetTableAmb_Media_RS_KorActionDeSuiviCodeEntretien{
    "NetTableAmb_Media_RS_KorActionDeSuiviCodeEntretien", u"Entr"};
inline constexpr TChaineRessource NetTableAmb_Media_RS_KorActionDeSuiviCodeSMS{
    "NetTableAmb_Media_RS_KorActionDeSuiviCodeSMS", u"SMS"};

// The six built-in media, each sending then receiving: made when the table
// has no medium of that label and direction; an existing one is left as it is.
class TGestionnaireArticlesInitiauxMedia : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
