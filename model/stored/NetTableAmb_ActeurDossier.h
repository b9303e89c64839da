#pragma once
// The stored forms of the people an item of a student's file is about, and
// the three example actors of a new base
// (model/stored/decl/ActesActeursAHE.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/ActesActeursAHE.h"

namespace vsm {

class TNetActeurDossier : public TNetActeurDossier_Base {
public:
    using TNetActeurDossier_Base::TNetActeurDossier_Base;

protected:
    void CompleterLecture(const TypeNetActeurDossier& ASource, TypeActeurDossier& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeActeurDossier& ASource, TypeNetActeurDossier& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

// Grades files before 12 had no origin: the example actors are known by
// their names.
class TNetActeurDossierKORAvant12_0_0 : public TNetActeurDossierKORAvant12_0_0_Base {
public:
    using TNetActeurDossierKORAvant12_0_0_Base::TNetActeurDossierKORAvant12_0_0_Base;

    // The origin an actor of that name stands for: its trimmed name compared
    // with the example actors' names, ignoring case; the user's own otherwise.
    static TypeOrigineCreationActeurDossier OrigineDeNom(const QString& ANom);

protected:
    void CompleterLecture(const TypeNetActeurDossierKORAvant12_0_0& ASource, TypeActeurDossier& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

inline constexpr TChaineRessource NetTableAmb_ActeurDossier_RS_LEleve{"NetTableAmb_ActeurDossier_RS_LEleve",
                                                                      u"L'élève"};
inline constexpr TChaineRessource NetTableAmb_ActeurDossier_RS_UnProfesseur{"NetTableAmb_ActeurDossier_RS_UnProfesseur",
                                                                            u"Un professeur"};
inline constexpr TChaineRessource NetTableAmb_ActeurDossier_RS_UnAutreEleve{"NetTableAmb_ActeurDossier_RS_UnAutreEleve",
                                                                            u"Un autre élève"};

// The three example actors, given to a table that holds none: each found by
// its origin, else by its name (and then given its origin and name), else
// made. They stay open to changes.
class TGestionnaireArticlesInitiauxActeurDossier : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void CreerArticlesInitiaux(uint32_t ANombreArticles) override;
};

} // namespace vsm
