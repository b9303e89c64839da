#include "model/stored/NetTableAmb_LieuDossier.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_LieuDossier.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/ComparaisonLocale.h"

namespace vsm {

namespace {

struct TLieuPredefini {
    TypeOrigineCreationLieuDossier Origine;
    TypeGenreLieuDossier Genre;
    const TChaineRessource& Nom;
};

const TLieuPredefini LieuxPredefinis[] = {
    {OCLD_Expl_VieScolaire_Etablissement, LD_VieScolaire, NetTableAmb_LieuDossier_RS_Etablissement},
    {OCLD_Expl_VieScolaire_CoursRecreation, LD_VieScolaire, NetTableAmb_LieuDossier_RS_CoursRecreation},
    {OCLD_Expl_VieScolaire_SalleClasse, LD_VieScolaire, NetTableAmb_LieuDossier_RS_SalleClasse},
    {OCLD_Expl_VieScolaire_Gymnase, LD_VieScolaire, NetTableAmb_LieuDossier_RS_Gymnase},
    {OCLD_Expl_VieScolaire_SalleRetenue, LD_VieScolaire, NetTableAmb_LieuDossier_RS_SalleRetenue},
    {OCLD_Expl_VieScolaire_Maison, LD_VieScolaire, NetTableAmb_LieuDossier_RS_Maison},
    {OCLD_Expl_Stage_College, LD_Stage, NetTableAmb_LieuDossier_RS_AuCollege},
    {OCLD_Expl_Stage_Lycee, LD_Stage, NetTableAmb_LieuDossier_RS_AuLycee},
    {OCLD_Expl_Stage_Entreprise, LD_Stage, NetTableAmb_LieuDossier_RS_EnEntreprise}};

} // namespace

TypeOrigineCreationLieuDossier OrigineAncienLieuDossier(TypeGenreLieuDossier AGenre, const QString& ANom) {
    struct TAncien {
        TypeGenreLieuDossier Genre;
        const char16_t* Nom;
        TypeOrigineCreationLieuDossier Origine;
    };
    static constexpr TAncien anciens[] = {
        {LD_VieScolaire, u"L'établissement", OCLD_Expl_VieScolaire_Etablissement},
        {LD_VieScolaire, u"Cours de récréation", OCLD_Expl_VieScolaire_CoursRecreation},
        {LD_VieScolaire, u"Salle de classe", OCLD_Expl_VieScolaire_SalleClasse},
        {LD_VieScolaire, u"Gymnase", OCLD_Expl_VieScolaire_Gymnase},
        {LD_VieScolaire, u"Salle de retenue", OCLD_Expl_VieScolaire_SalleRetenue},
        {LD_VieScolaire, u"Maison", OCLD_Expl_VieScolaire_Maison},
        {LD_Stage, u"En entreprise", OCLD_Expl_Stage_Entreprise},
        {LD_Stage, u"L'entreprise", OCLD_Expl_Stage_Entreprise},
        {LD_Stage, u"Au collège", OCLD_Expl_Stage_College},
        {LD_Stage, u"Au lycée", OCLD_Expl_Stage_Lycee}};
    const QString nom = Trim(ANom);
    for (const TAncien& a : anciens)
        if (a.Genre == AGenre && AnsiSameText(nom, QString::fromUtf16(a.Nom)))
            return a.Origine;
    return OCLD_Utilisateur;
}

void TNetLieuDossier::CompleterLecture(const TypeNetLieuDossier& ASource, TypeLieuDossier& ADestination,
                                       IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.OrigineCreation = ASource.OrigineCreation <= uint32_t(OCLD_Expl_Stage_Entreprise)
                                       ? TypeOrigineCreationLieuDossier(ASource.OrigineCreation)
                                       : OCLD_Utilisateur;
    if (ASource.GenreLieu <= uint32_t(LD_VieScolaire))
        ADestination.GenreLieu = TypeGenreLieuDossier(ASource.GenreLieu);
    else
        AjouterErreurLecture(*this, u"TNetLieuDossier", QStringLiteral("Valeur hors limites"), AErreur);
}

void TNetLieuDossier::CompleterEcriture(const TypeLieuDossier& ASource, TypeNetLieuDossier& ADestination,
                                        IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = uint32_t(ASource.OrigineCreation);
    ADestination.GenreLieu = uint32_t(ASource.GenreLieu);
}

void TNetLieuDossierKORAvant12_0_0::CompleterLecture(const TypeNetLieuDossierKORAvant12_0_0&,
                                                     TypeLieuDossier& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = OrigineAncienLieuDossier(ADestination.GenreLieu, ADestination.Nom);
}

void TGestionnaireArticlesInitiauxLieuDossier::CreerArticlesInitiaux(uint32_t ANombreArticles) {
    auto* lieux = BaseXiAmb() ? static_cast<TXiLieuDossier*>(TableNetDansBase<TXiLieuDossier>(BaseXiAmb())) : nullptr;
    if (!lieux || ANombreArticles != 0)
        return;
    for (const TLieuPredefini& l : LieuxPredefinis) {
        const QString nom = ChargerChaineRessource(l.Nom);
        try {
            TypeLieuDossier cle;
            cle.OrigineCreation = l.Origine;
            if (lieux->IndexOrigineCreation()->ChercherPremier(cle) != 0)
                continue;
            const uint32_t numero = lieux->GetNumeroParGenreEtNom(l.Genre, nom);
            TypeLieuDossier lieu;
            if (numero != 0)
                lieux->LireArticle(numero, lieu);
            else
                lieux->InitialiserArticle(lieu);
            lieu.Nom = nom;
            lieu.GenreLieu = l.Genre;
            lieu.OrigineCreation = l.Origine;
            if (numero != 0)
                lieux->Modifier(numero, lieu);
            else
                lieux->Creer(lieu);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Lieu de dossier %1 : %2").arg(nom, e.Message()));
        }
    }
}

} // namespace vsm
