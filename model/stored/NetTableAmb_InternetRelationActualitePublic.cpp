#include "model/stored/NetTableAmb_InternetRelationActualitePublic.h"

#include "store/net/DictionnaireConvertisseurs.h"
#include "store/xi/BaseXi.h"

namespace vsm {

namespace {

constexpr char16_t NomTranslateurPersonnel[] = u"AgentKorEnPersonnel";

} // namespace

uint32_t ConvertirPublicInternet(const TNetXi& ANet, bool ALecture, TypeGenreInternetPublic AGenre, bool AAdmis,
                                 uint32_t AValeur, IPtr<IErreur>& AErreur) {
    TXiClientServeur_* table =
        AAdmis && ANet.BaseXi()
            ? ANet.BaseXi()->AssociationGenres().TableDuGenre(&TypeInfoTypeGenreInternetPublic, AGenre)
            : nullptr;
    if (!table)
        return 0;
    return ALecture ? ConvertirIdentEnNumero(table, AValeur, true, 0, false, AErreur, ANet.Xi())
                    : ConvertirNumeroEnIdent(table, AValeur, true, 0, false, AErreur, ANet.Xi());
}

uint32_t LirePublicInternetKORAvant12(const TNetXi& ANet, TypeGenreInternetPublic AGenre, bool AAdmis, uint32_t AIdent,
                                      IPtr<IErreur>& AErreur) {
    const char16_t* translateur = AGenre == InternetPublic_Inspecteur  ? NomTranslateurAgentKorEnInspecteurPedagogique
                                  : AGenre == InternetPublic_Personnel ? NomTranslateurPersonnel
                                                                       : nullptr;
    if (translateur) {
        TDictionnaireConvertisseurs* convertisseurs = ANet.Convertisseurs();
        AIdent = convertisseurs ? convertisseurs->Translater(QString::fromUtf16(translateur), AIdent) : 0;
    }
    return ConvertirPublicInternet(ANet, true, AGenre, AAdmis, AIdent, AErreur);
}

// A news item is meant for any kind of member.

void TNetInternetRelationActualitePublic::CompleterLecture(const TypeNetInternetRelationActualitePublic& ASource,
                                                           TypeInternetRelationActualitePublic& ADestination,
                                                           IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroPublic =
        ConvertirPublicInternet(*this, true, ASource.GenrePublic, true, ASource.IdentPublic, AErreur);
}

void TNetInternetRelationActualitePublic::CompleterEcriture(const TypeInternetRelationActualitePublic& ASource,
                                                            TypeNetInternetRelationActualitePublic& ADestination,
                                                            IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.IdentPublic =
        ConvertirPublicInternet(*this, false, ASource.GenrePublic, true, ASource.NumeroPublic, AErreur);
}

void TNetInternetRelationActualitePublicKORAvant12_0_0::CompleterLecture(
    const TypeNetInternetRelationActualitePublicKORAvant12_0_0& ASource,
    TypeInternetRelationActualitePublic& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroPublic =
        LirePublicInternetKORAvant12(*this, ASource.GenrePublic, true, ASource.IdentPublic, AErreur);
}

} // namespace vsm
