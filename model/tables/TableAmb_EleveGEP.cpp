#include "model/tables/TableAmb_EleveGEP.h"

#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_RegimeSortie.h"

namespace vsm {

namespace {

// The numbers an index on one field gives for AValeur, the key being set by AChamp.
template <class Champ>
TCardinalDynArray NumerosPar(TIndexComparaison<TypeEleveGEP>* AIndex, Champ AChamp, uint32_t AValeur) {
    TypeEleveGEP cle;
    AChamp(cle) = AValeur;
    return AIndex->ChercherNumeros(cle);
}

} // namespace

TCardinalDynArray TXiEleveGEP::GetNumerosParCoordonneesMemoire(uint32_t ANumero) {
    return NumerosPar(
        IndexNumeroCoordonneesMemoire(), [](TypeEleveGEP& e) -> uint32_t& { return e.NumeroCoordonneesMemoire; },
        ANumero);
}

TCardinalDynArray TXiEleveGEP::GetNumerosParDivision(uint32_t ANumero) {
    return NumerosPar(
        IndexNumeroDivision(), [](TypeEleveGEP& e) -> uint32_t& { return e.NumeroDivision; }, ANumero);
}

TCardinalDynArray TXiEleveGEP::GetNumerosParMEFGEP(uint32_t ANumero) {
    return NumerosPar(
        IndexInfoAnneeEnCoursNumeroMEFGEP(),
        [](TypeEleveGEP& e) -> uint32_t& { return e.InfoAnneeEnCours.NumeroMEFGEP; }, ANumero);
}

TCardinalDynArray TXiEleveGEP::GetNumerosParMEFGEPPrecedent(uint32_t ANumero) {
    return NumerosPar(
        IndexInfoAnneePrecedenteNumeroMEFGEP(),
        [](TypeEleveGEP& e) -> uint32_t& { return e.InfoAnneePrecedente.NumeroMEFGEP; }, ANumero);
}

TCardinalDynArray TXiEleveGEP::GetNumerosParMotifDeSortie(uint32_t ANumero) {
    return NumerosPar(
        IndexNumeroMotifDeSortie(), [](TypeEleveGEP& e) -> uint32_t& { return e.NumeroMotifDeSortie; }, ANumero);
}

TCardinalDynArray TXiEleveGEP::GetNumerosParPaysNaissance(uint32_t ANumero) {
    return NumerosPar(
        IndexInfoNaissanceNumeroPaysNaissance(),
        [](TypeEleveGEP& e) -> uint32_t& { return e.InfoNaissance.NumeroPaysNaissance; }, ANumero);
}

TCardinalDynArray TXiEleveGEP::GetNumerosParPaysNat(uint32_t ANumero) {
    return NumerosPar(
        IndexInfoNaissanceNumeroPaysNat(), [](TypeEleveGEP& e) -> uint32_t& { return e.InfoNaissance.NumeroPaysNat; },
        ANumero);
}

TCardinalDynArray TXiEleveGEP::GetNumerosParProvenance(uint32_t ANumero) {
    return NumerosPar(
        IndexNumeroProvenance(), [](TypeEleveGEP& e) -> uint32_t& { return e.NumeroProvenance; }, ANumero);
}

TCardinalDynArray TXiEleveGEP::GetNumerosParRegimeEleve(uint32_t ANumero) {
    return NumerosPar(
        IndexInfoAnneeEnCoursNumeroRegimeEleve(),
        [](TypeEleveGEP& e) -> uint32_t& { return e.InfoAnneeEnCours.NumeroRegimeEleve; }, ANumero);
}

TCardinalDynArray TXiEleveGEP::GetNumerosParRegimeSortie(uint32_t ANumero) {
    return NumerosPar(
        IndexInfoAnneeEnCoursNumeroRegimeSortie(),
        [](TypeEleveGEP& e) -> uint32_t& { return e.InfoAnneeEnCours.NumeroRegimeSortie; }, ANumero);
}

TCardinalDynArray TXiEleveGEP::GetNumerosParStatutEleve(uint32_t ANumero) {
    return NumerosPar(
        IndexInfoAnneeEnCoursNumeroStatutEleve(),
        [](TypeEleveGEP& e) -> uint32_t& { return e.InfoAnneeEnCours.NumeroStatutEleve; }, ANumero);
}

TCardinalDynArray TXiEleveGEP::GetNumerosParVilleNaissance(uint32_t ANumero) {
    return NumerosPar(
        IndexInfoNaissanceNumeroVilleNaissance(),
        [](TypeEleveGEP& e) -> uint32_t& { return e.InfoNaissance.NumeroVilleNaissance; }, ANumero);
}

void TXiEleveGEP::InitialiserArticleVide(TypeEleveGEP& AArticle) {
    TXiEleveGEP_Base::InitialiserArticleVide(AArticle);
    AArticle.InfoAnneeEnCours.NumeroRegimeSortie =
        XiRegimeSortie() ? XiRegimeSortie()->NumeroRegimeSortieParDefaut() : 0;
    AArticle.NumeroEtablissementBase =
        XiEtablissementBase() ? XiEtablissementBase()->GetNumeroEtablissementPrincipal() : 0;
}

} // namespace vsm
