#include "model/tables/TableAmb_Discipline.h"

#include "model/tables/RechercheParLibelle.h"

namespace vsm {

uint32_t TXiDiscipline::GetNumeroParNom(const QString& ANom) {
    return NumeroParTexte(FIndexNom, &TypeDiscipline::Nom, ANom);
}

void TXiDiscipline::GetNumerosParNumeroDisciplineGEP(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeDiscipline cle;
    cle.NumeroDisciplineGEP = ANumero;
    ANumeros = FIndexNumeroDisciplineGEP->ChercherNumeros(cle);
}

uint32_t TXiDiscipline::ChercherParNom(const QString& ANom, bool ATolerant) {
    return NumeroParTexte(*this, FIndexNom, &TypeDiscipline::Nom, ANom, ATolerant);
}

QString TXiDiscipline::GetLibelleOuNom(uint32_t ANumero) const {
    const TypeDiscipline* a = Contenu(ANumero);
    if (!a)
        return QString();
    return a->Libelle.isEmpty() ? a->Nom : a->Libelle;
}

QString TXiDiscipline::GetNomEtLibelle(uint32_t ANumero) const {
    const TypeDiscipline* a = Contenu(ANumero);
    if (!a)
        return QString();
    return a->Nom + QStringLiteral("   ") + a->Libelle;
}

} // namespace vsm
