#pragma once
// The stored forms of the mentions of class councils and their four built-in
// mentions (model/stored/decl/ListesVieScolaire.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/ListesVieScolaire.h"

namespace vsm {

// Grades files before 20: the origin is known by the label.
class TNetMentionKORAvantAmberon : public TNetMentionKORAvantAmberon_Base {
public:
    using TNetMentionKORAvantAmberon_Base::TNetMentionKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetMentionKORAvantAmberon& ASource, TypeMention& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

inline constexpr TChaineRessource NetTableAmb_Mention_RS_Felicitations{"NetTableAmb_Mention_RS_Felicitations",
                                                                       u"Félicitations"};
inline constexpr TChaineRessource NetTableAmb_Mention_RS_Encouragements{"NetTableAmb_Mention_RS_Encouragements",
                                                                        u"Encouragements"};
inline constexpr TChaineRessource NetTableAmb_Mention_RS_KorAvertissementDeTravail{
    "NetTableAmb_Mention_RS_KorAvertissementDeTravail", u"Avertissement de travail"};
inline constexpr TChaineRessource NetTableAmb_Mention_RS_KorAvertissementDeConduite{
    "NetTableAmb_Mention_RS_KorAvertissementDeConduite", u"Avertissement de conduite"};

// The four built-in mentions, supplied to an empty table only: each found by
// its origin, else by its label (then given its origin), else made.
class TGestionnaireArticlesInitiauxMention : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void CreerArticlesInitiaux(uint32_t ANombreArticles) override;
};

} // namespace vsm
