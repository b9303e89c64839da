#include "model/tables/TableAmb_Competence.h"

#include "core/objects/OvFactoryGUID.h"

#include <vector>

namespace vsm {

bool operator==(const TypeCompetence& A, const TypeCompetence& B) {
    return A.Ident == B.Ident && A.NumeroElementPilierDeCompetence == B.NumeroElementPilierDeCompetence &&
           A.Ordre == B.Ordre && A.CodeReference == B.CodeReference && A.Libelle == B.Libelle &&
           A.IdCompetence == B.IdCompetence && A.IdLPC == B.IdLPC;
}

uint32_t TXiCompetence::ChercherParElementEtOrdre(uint32_t AElement, int32_t AOrdre) {
    TypeCompetence cle;
    cle.NumeroElementPilierDeCompetence = AElement;
    cle.Ordre = AOrdre;
    return IndexNumeroElementPilierDeCompetenceOrdre()->ChercherPremier(cle);
}

uint32_t TXiCompetence::ChercherParIdCompetence(const QString& AIdCompetence) {
    TypeCompetence cle;
    cle.IdCompetence = AIdCompetence;
    return IndexIdCompetence()->ChercherPremier(cle);
}

uint32_t TXiCompetence::ChercherParIdLPC(const QString& AIdLPC) {
    if (AIdLPC.isEmpty())
        return 0;
    TypeCompetence cle;
    cle.IdLPC = AIdLPC;
    return IndexIdLPC()->ChercherPremier(cle);
}

void TXiCompetence::ListerParElement(uint32_t AElement, TCardinalDynArray& ANumeros) {
    TypeCompetence cle;
    cle.NumeroElementPilierDeCompetence = AElement;
    ANumeros = IndexNumeroElementPilierDeCompetenceOrdre()->ChercherNumeros(cle, 1);
}

void TXiCompetence::ListerParElementParCode(uint32_t AElement, TCardinalDynArray& ANumeros) {
    TypeCompetence cle;
    cle.NumeroElementPilierDeCompetence = AElement;
    ANumeros = IndexNumeroElementPilierDeCompetenceCodeReference()->ChercherNumeros(cle, 1);
}

void TXiCompetence::ListerParPilierEtPalier(uint32_t APilier, uint32_t APalier, TCardinalDynArray& ANumeros) {
    TCardinalDynArray elements;
    XiElementPilierDeCompetence()->ListerParPilierEtPalier(APilier, APalier, elements);
    std::vector<uint32_t> numeros;
    for (uint32_t e : elements) {
        TCardinalDynArray competences;
        ListerParElement(e, competences);
        numeros.insert(numeros.end(), competences.begin(), competences.end());
    }
    ANumeros = TCardinalDynArray(std::span<const uint32_t>(numeros));
}

int32_t TXiCompetence::DernierOrdre(uint32_t AElement) {
    TCardinalDynArray numeros;
    ListerParElement(AElement, numeros);
    return numeros.empty() ? 0 : Contenu(numeros[numeros.Length() - 1])->Ordre;
}

uint32_t TXiCompetence::NumeroPilier(uint32_t ACompetence) const {
    const TypeCompetence* c = Contenu(ACompetence);
    const TypeElementPilierDeCompetence* e =
        c ? XiElementPilierDeCompetence()->Contenu(c->NumeroElementPilierDeCompetence) : nullptr;
    return e ? e->NumeroPilierDeCompetence : 0;
}

uint32_t TXiCompetence::NumeroPalier(uint32_t ACompetence) const {
    const TypeCompetence* c = Contenu(ACompetence);
    const TypeElementPilierDeCompetence* e =
        c ? XiElementPilierDeCompetence()->Contenu(c->NumeroElementPilierDeCompetence) : nullptr;
    return e ? e->NumeroPalier : 0;
}

QString TXiCompetence::NouveauCodeReference(uint32_t AElement) const {
    TypeElementPilierDeCompetence element;
    XiElementPilierDeCompetence()->LireArticle(AElement, element);
    return element.CodeReference + QLatin1Char('.') + QString::number(qulonglong(DernierIdent()) + 1);
}

QString TXiCompetence::NouvelIdCompetence() { return TOvFactoryGUID::CreateGUID(); }

bool TXiCompetence::EstModifiable(uint32_t ANumero) {
    const TypeCompetence* c = Contenu(ANumero);
    return c && XiElementPilierDeCompetence()->EstModifiable(c->NumeroElementPilierDeCompetence);
}

bool TXiCompetence::EstSupprimable(uint32_t ANumero) {
    const TypeCompetence* c = Contenu(ANumero);
    return c && XiElementPilierDeCompetence()->EstSupprimable(c->NumeroElementPilierDeCompetence);
}

TypeModeIndexation TXiCompetence::DeclIndexIdLPC(const TypeCompetence& AArticle) {
    return AArticle.IdLPC.isEmpty() ? modeNonIndexe : modeUnique;
}

} // namespace vsm
