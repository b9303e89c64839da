#include "model/stored/NetTableAmb_StatsUtilisateurInternet.h"

#include "model/stored/NetTableAmb_InternetRelationActualitePublic.h"
#include "model/tables/TableAmb_InspecteurPedagogique.h"
#include "model/tables/TableAmb_StatsUtilisateurInternet.h"
#include "store/net/DictionnaireConvertisseurs.h"

namespace vsm {

namespace {

// The table of the space's users; null for a space without users.
TXiClientServeur_* TableUtilisateurs(TBaseXi* ABase, TypeGenreEspace AEspace) {
    return ABase ? ABase->AssociationGenres().TableDuGenre(&TypeInfoTypeGenreEspace, uint32_t(AEspace)) : nullptr;
}

void LireConnexion(const uint32_t (&ASource)[12], TypeTableauFixeDeDomaineJour& ADestination) {
    for (int32_t mois = 0; mois < 12; ++mois)
        ADestination.SetValeur(mois, ASource[mois]);
}

} // namespace

void TNetStatsUtilisateurInternet::CompleterLecture(const TypeNetStatsUtilisateurInternet& ASource,
                                                    TypeStatsUtilisateurInternet& ADestination, IPtr<IErreur>& AErreur,
                                                    uint8_t) {
    if (TXiClientServeur_* table = TableUtilisateurs(BaseXi(), ASource.Espace))
        ADestination.NumeroUtilisateur =
            ConvertirIdentEnNumero(table, ASource.IdentUtilisateur, true, 0, false, AErreur, Xi());
    LireConnexion(ASource.Connexion, ADestination.Connexion);
}

void TNetStatsUtilisateurInternet::CompleterEcriture(const TypeStatsUtilisateurInternet& ASource,
                                                     TypeNetStatsUtilisateurInternet& ADestination,
                                                     IPtr<IErreur>& AErreur, uint8_t) {
    if (TXiClientServeur_* table = TableUtilisateurs(BaseXi(), ASource.Espace))
        ADestination.IdentUtilisateur =
            ConvertirNumeroEnIdent(table, ASource.NumeroUtilisateur, true, 0, false, AErreur, Xi());
    for (int32_t mois = 0; mois < 12; ++mois)
        ADestination.Connexion[mois] = ASource.Connexion.GetValeur(mois);
}

void TNetStatsUtilisateurInternetKORAvant12_0_0::CompleterLecture(
    const TypeNetStatsUtilisateurInternetKORAvant12_0_0& ASource, TypeStatsUtilisateurInternet& ADestination,
    IPtr<IErreur>& AErreur, uint8_t) {
    if (ASource.Espace == Espace_Academie) {
        TDictionnaireConvertisseurs* convertisseurs = Convertisseurs();
        const uint32_t ident =
            convertisseurs
                ? convertisseurs->Translater(QString::fromUtf16(NomTranslateurAgentKorEnInspecteurPedagogique),
                                             ASource.IdentUtilisateur)
                : 0;
        ADestination.NumeroUtilisateur = ConvertirIdentEnNumero(TableNetDansBase<TXiInspecteurPedagogique>(BaseXi()),
                                                                ident, true, 0, false, AErreur, Xi());
    } else if (ASource.Espace != Espace_Etablissement) {
        if (TXiClientServeur_* table = TableUtilisateurs(BaseXi(), ASource.Espace))
            ADestination.NumeroUtilisateur =
                ConvertirIdentEnNumero(table, ASource.IdentUtilisateur, true, 0, false, AErreur, Xi());
    }
    LireConnexion(ASource.Connexion, ADestination.Connexion);
}

} // namespace vsm
