#include "model/stored/NetTableAmb_Appreciation.h"

#include "model/tables/TableAmb_Eleve.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/net/NetXi.h"

namespace vsm {

namespace {

TypeEvolution EvolutionStockee(uint16_t AValeur) {
    const uint8_t v = uint8_t(AValeur & 0xFF);
    // A value no mark has reads as none.
    return v <= uint8_t(TypeEvolution::Baisse) ? TypeEvolution(v) : TypeEvolution::Vide;
}

// The student of a record of a grades file before 20: its number, 0 when the
// base has none of that ident. A student moved to history makes AErreur the
// abandon of the record. The missing student itself is no error; the
// record's other references keep theirs.
uint32_t EleveAvantAmberon(const TNetXi& ANet, uint32_t AIdentEleve, IPtr<IErreur>& AErreur) {
    IPtr<IErreur> erreurEleve;
    const uint32_t numero =
        ConvertirIdentEnNumero(TableNetDansBase<TXiEleve>(ANet.BaseXi()), AIdentEleve, false, 0, false, erreurEleve,
                               ANet.Xi());
    if (numero != 0)
        return numero;
    auto* historiques = ConvertisseurNomme<TConvertisseurEleveHistorique>(
        ANet.Convertisseurs(), QString::fromUtf16(NomConvertisseurEleveHistorique));
    bool historique = false;
    if (historiques && AIdentEleve != 0)
        historiques->Traduire(AIdentEleve, historique);
    if (historique)
        AErreur = IPtr<IErreur>(Creer<TErreurAbandonLectureArticle>());
    return 0;
}

} // namespace

void TNetAppreciation::CompleterLecture(const TypeNetAppreciation& ASource, TypeAppreciation& ADestination,
                                        IPtr<IErreur>&, uint8_t) {
    ADestination.Evolution = EvolutionStockee(ASource.Evolution);
}

void TNetAppreciation::CompleterEcriture(const TypeAppreciation& ASource, TypeNetAppreciation& ADestination,
                                         IPtr<IErreur>&, uint8_t) {
    ADestination.Evolution = uint16_t(ASource.Evolution);
}

void TNetAppreciationKORAvantAmberon::CompleterLecture(const TypeNetAppreciationKORAvantAmberon& ASource,
                                                       TypeAppreciation& ADestination, IPtr<IErreur>& AErreur,
                                                       uint8_t) {
    ADestination.Evolution = EvolutionStockee(ASource.Evolution);
    ADestination.NumeroEleve = EleveAvantAmberon(*this, ASource.IdentEleve, AErreur);
}

void TNetAppreciationAnnuelleKORAvantAmberon::CompleterLecture(
    const TypeNetAppreciationAnnuelleKORAvantAmberon& ASource, TypeAppreciationAnnuelle& ADestination,
    IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroEleve = EleveAvantAmberon(*this, ASource.IdentEleve, AErreur);
}

} // namespace vsm
