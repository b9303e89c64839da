#include "model/stored/NetTableAmb_NatureSanction.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_NatureSanction.h"

namespace vsm {

void OrigineEtGenreDepuisAvant22(const QString& ALibelle, uint8_t AOrigine, uint8_t AGenre,
                                 TypeOrigineCreationNatureSanction& AOrigineNouvelle,
                                 TypeGenreSanction& AGenreNouveau) {
    switch (AOrigine) {
    case 1:
        AOrigineNouvelle = OCNS_Pre_Avertissement;
        AGenreNouveau = GS_Avertissement;
        return;
    case 2:
        AOrigineNouvelle = OCNS_Pre_Blame;
        AGenreNouveau = GS_Blame;
        return;
    case 3:
        AOrigineNouvelle = OCNS_Pre_ExclusionTemporaireEtablissement;
        AGenreNouveau = GS_ExclusionTemporaireEtablissement;
        return;
    case 4:
        AOrigineNouvelle = OCNS_Pre_ExclusionDefinitive;
        AGenreNouveau = GS_ExclusionDefinitive;
        return;
    case 5:
        AOrigineNouvelle = OCNS_Pre_ExclusionInternat;
        AGenreNouveau = GS_ExclusionInternat;
        return;
    case 6:
        AOrigineNouvelle = OCNS_Pre_ExclusionDP;
        AGenreNouveau = GS_ExclusionDP;
        return;
    default:
        break;
    }
    AOrigineNouvelle = OCNS_UtilisateurSanction;
    if (ALibelle.contains(ChargerChaineRessource(NetTableAmb_NatureSanction_RS_MotExclusion), Qt::CaseInsensitive) &&
        ALibelle.contains(ChargerChaineRessource(NetTableAmb_NatureSanction_RS_MotClasse), Qt::CaseInsensitive)) {
        AOrigineNouvelle = OCNS_Pre_ExclusionTemporaireClasse;
        AGenreNouveau = GS_ExclusionTemporaireClasse;
        return;
    }
    static constexpr TypeGenreSanction genres[] = {
        GS_Avertissement,       GS_Blame,           GS_ExclusionTemporaireEtablissement,
        GS_ExclusionDefinitive, GS_Autre_Exclusion, GS_ExclusionInternat,
        GS_ExclusionDP,         GS_Autre_Sanction};
    // An old kind beyond the known ones is taken as another sanction.
    AGenreNouveau = AGenre < std::size(genres) ? genres[AGenre] : GS_Autre_Sanction;
}

void TNetNatureSanctionAmbAvant22_0_0::CompleterLecture(const TypeNetNatureSanctionAmbAvant22_0_0& ASource,
                                                        TypeNatureSanction& ADestination, IPtr<IErreur>&,
                                                        uint8_t AGenre) {
    if (AGenre == GenreConversionSuppression)
        return;
    OrigineEtGenreDepuisAvant22(ASource.Libelle, ASource.OrigineCreation, ASource.GenreSanction,
                                ADestination.OrigineCreation, ADestination.GenreSanction);
    ADestination.Libelle = ADestination.OrigineCreation == OCNS_Pre_ExclusionTemporaireEtablissement
                               ? ChargerChaineRessource(NetTableAmb_NatureSanction_RS_ExclusionTemporaireEtablissement)
                               : ASource.Libelle;
}

void TNetNatureSanctionKORAvantAmberon::CompleterLecture(const TypeNetNatureSanctionKORAvantAmberon& ASource,
                                                         TypeNatureSanction& ADestination, IPtr<IErreur>&,
                                                         uint8_t AGenre) {
    if (AGenre == GenreConversionSuppression)
        return;
    ADestination.OrigineCreation = TXiNatureSanction::OrigineCreationDeLibelle(ADestination.Libelle);
    switch (ADestination.OrigineCreation) {
    case OCNS_Pre_Avertissement:
        ADestination.GenreSanction = GS_Avertissement;
        break;
    case OCNS_Pre_Blame:
        ADestination.GenreSanction = GS_Blame;
        break;
    case OCNS_Pre_ExclusionTemporaireEtablissement:
        ADestination.GenreSanction = GS_ExclusionTemporaireEtablissement;
        break;
    case OCNS_Pre_ExclusionTemporaireClasse:
        ADestination.GenreSanction = GS_ExclusionTemporaireClasse;
        break;
    case OCNS_Pre_ExclusionDefinitive:
        ADestination.GenreSanction = GS_ExclusionDefinitive;
        break;
    case OCNS_Pre_ExclusionInternat:
        ADestination.GenreSanction = GS_ExclusionInternat;
        break;
    case OCNS_Pre_ExclusionDP:
        ADestination.GenreSanction = GS_ExclusionDP;
        break;
    case OCNS_Pre_Responsabilisation:
        ADestination.GenreSanction = GS_Responsabilisation;
        break;
    default:
        ADestination.GenreSanction = ASource.GenreSanction == 4 ? GS_Autre_Exclusion : GS_Autre_Sanction;
        break;
    }
}

uint32_t TGestionnaireArticlesInitiauxNatureSanction::CreerNatureInitiale(bool ASansCreation,
                                                                          TypeOrigineCreationNatureSanction AOrigine,
                                                                          TypeGenreSanction AGenre,
                                                                          const QString& ALibelle) {
    auto* natures =
        BaseXiAmb() ? static_cast<TXiNatureSanction*>(TableNetDansBase<TXiNatureSanction>(BaseXiAmb())) : nullptr;
    if (!natures)
        return 0;
    TypeNatureSanction cle;
    cle.OrigineCreation = AOrigine;
    uint32_t numero = natures->IndexOrigineCreation()->ChercherPremier(cle);
    if (numero != 0 || ASansCreation)
        return numero;
    try {
        cle.Libelle = ALibelle;
        numero = natures->IndexLibelle()->ChercherPremier(cle);
        TypeNatureSanction nature;
        if (numero != 0)
            natures->LireArticle(numero, nature);
        else
            natures->InitialiserArticle(nature);
        nature.Libelle = numero != 0 ? nature.Libelle : ALibelle;
        nature.OrigineCreation = AOrigine;
        nature.GenreSanction = AGenre;
        if (numero != 0)
            natures->Modifier(numero, nature);
        else
            numero = natures->Creer(nature);
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Nature de sanction %1 : %2").arg(ALibelle, e.Message()));
    }
    return numero;
}

void TGestionnaireArticlesInitiauxNatureSanction::DeclarerArticlesParDefaut(bool ASansCreation) {
    struct TLigne {
        TypeOrigineCreationNatureSanction Origine;
        TypeGenreSanction Genre;
        const TChaineRessource& Libelle;
    };
    const TLigne lignes[] = {
        {OCNS_Pre_Avertissement, GS_Avertissement, TableAmb_NatureSanction_RS_Avertissement},
        {OCNS_Pre_Blame, GS_Blame, TableAmb_NatureSanction_RS_Blame},
        {OCNS_Pre_ExclusionTemporaireEtablissement, GS_ExclusionTemporaireEtablissement,
         NetTableAmb_NatureSanction_RS_ExclusionTemporaireEtablissement},
        {OCNS_Pre_ExclusionTemporaireClasse, GS_ExclusionTemporaireClasse,
         NetTableAmb_NatureSanction_RS_ExclusionTemporaireClasse},
        {OCNS_Pre_ExclusionDefinitive, GS_ExclusionDefinitive, TableAmb_NatureSanction_RS_ExclusionDefinitive},
        {OCNS_Pre_ExclusionInternat, GS_ExclusionInternat, TableAmb_NatureSanction_RS_ExclusionInternat},
        {OCNS_Pre_ExclusionDP, GS_ExclusionDP, TableAmb_NatureSanction_RS_ExclusionDemiPension},
        {OCNS_Pre_Responsabilisation, GS_Responsabilisation, NetTableAmb_NatureSanction_RS_Responsabilisation}};
    for (const TLigne& l : lignes)
        CreerNatureInitiale(ASansCreation, l.Origine, l.Genre, ChargerChaineRessource(l.Libelle));
}

} // namespace vsm
