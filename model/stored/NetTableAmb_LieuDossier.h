#pragma once
// The stored forms of the places of the follow-up files and their nine
// built-in places (model/stored/decl/ListesVieScolaire.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/ListesVieScolaire.h"

namespace vsm {

// The built-in origin of a place of the oldest grades files: its name trimmed,
// case ignored, against the built-in names of its kind; OCLD_Utilisateur for
// any other.
TypeOrigineCreationLieuDossier OrigineAncienLieuDossier(TypeGenreLieuDossier AGenre, const QString& ANom);

// The origin and the kind are stored widened to 32 bits. Read back, an origin
// beyond the known ones is the user's; a kind beyond the known ones is
// refused with "Valeur hors limites" and the place keeps the default kind.
class TNetLieuDossier : public TNetLieuDossier_Base {
public:
    using TNetLieuDossier_Base::TNetLieuDossier_Base;

protected:
    void CompleterLecture(const TypeNetLieuDossier& ASource, TypeLieuDossier& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeLieuDossier& ASource, TypeNetLieuDossier& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

class TNetLieuDossierKORAvant12_0_0 : public TNetLieuDossierKORAvant12_0_0_Base {
public:
    using TNetLieuDossierKORAvant12_0_0_Base::TNetLieuDossierKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetLieuDossierKORAvant12_0_0& ASource, TypeLieuDossier& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

inline constexpr TChaineRessource NetTableAmb_LieuDossier_RS_Etablissement{"NetTableAmb_LieuDossier_RS_Etablissement",
                                                                           u"L'établissement"};
inline constexpr TChaineRessource NetTableAmb_LieuDossier_RS_CoursRecreation{
    "NetTableAmb_LieuDossier_RS_CoursRecreation", u"Cours de récréation"};
inline constexpr TChaineRessource NetTableAmb_LieuDossier_RS_SalleClasse{"NetTableAmb_LieuDossier_RS_SalleClasse",
                                                                         u"Salle de classe"};
inline constexpr TChaineRessource NetTableAmb_LieuDossier_RS_Gymnase{"NetTableAmb_LieuDossier_RS_Gymnase", u"Gymnase"};
inline constexpr TChaineRessource NetTableAmb_LieuDossier_RS_SalleRetenue{"NetTableAmb_LieuDossier_RS_SalleRetenue",
                                                                          u"Salle de retenue"};
inline constexpr TChaineRessource NetTableAmb_LieuDossier_RS_Maison{"NetTableAmb_LieuDossier_RS_Maison", u"Maison"};
inline constexpr TChaineRessource NetTableAmb_LieuDossier_RS_AuCollege{"NetTableAmb_LieuDossier_RS_AuCollege",
                                                                       u"Au collège"};
inline constexpr TChaineRessource NetTableAmb_LieuDossier_RS_AuLycee{"NetTableAmb_LieuDossier_RS_AuLycee", u"Au lycée"};
inline constexpr TChaineRessource NetTableAmb_LieuDossier_RS_EnEntreprise{"NetTableAmb_LieuDossier_RS_EnEntreprise",
                                                                          u"En entreprise"};

// The nine built-in places, supplied to an empty table only: each found by
// its origin, else by its name and kind (then given its origin), else made.
class TGestionnaireArticlesInitiauxLieuDossier : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void CreerArticlesInitiaux(uint32_t ANombreArticles) override;
};

} // namespace vsm
