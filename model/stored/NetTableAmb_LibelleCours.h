#pragma once
// The stored forms of the course labels and their three built-in labels
// (model/stored/decl/CoursEtTravaux.toml). Timetable files before 20 held no
// origin: the built-in labels are recognised by their text, in the language
// of the country of distribution.

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/CoursEtTravaux.h"

namespace vsm {

// The built-in origin a label of an older timetable file stands for: the
// label as it stands (not trimmed), case ignored, against the three texts of
// the country of distribution; OCLC_Utilisateur for any other.
TypeOrigineCreationLibelleCours OrigineAncienLibelleCours(const QString& ALibelle);

class TNetLibelleCoursTEVAvantAmberon : public TNetLibelleCoursTEVAvantAmberon_Base {
public:
    using TNetLibelleCoursTEVAvantAmberon_Base::TNetLibelleCoursTEVAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetLibelleCoursTEVAvantAmberon& ASource, TypeLibelleCours& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

inline constexpr TChaineRessource NetTableAmb_LibelleCours_RS_CoursGeneral{"NetTableAmb_LibelleCours_RS_CoursGeneral",
                                                                           u"Cours général"};
inline constexpr TChaineRessource NetTableAmb_LibelleCours_RS_CoursTDiriges{"NetTableAmb_LibelleCours_RS_CoursTDiriges",
                                                                            u"Travaux dirigés"};
inline constexpr TChaineRessource NetTableAmb_LibelleCours_RS_CoursTPratiques{
    "NetTableAmb_LibelleCours_RS_CoursTPratiques", u"Travaux pratiques"};

// The three built-in labels, in order: each found by its origin, else by its
// text; made when missing; the one found by text or made receives its origin.
// When nothing may be made, nothing changes at all.
class TGestionnaireArticlesInitiauxLibelleCours : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
