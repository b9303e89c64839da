#include "model/tables/TableAmb_RelationMetaMatiereEleve.h"

#include <span>
#include <vector>

namespace vsm {

uint32_t TXiRelationMetaMatiereEleve::ChercherRelation(uint32_t ANumeroMetaMatiere, uint32_t ANumeroMatiere,
                                                       uint32_t ANumeroEleve) const {
    TypeRelationMetaMatiereEleve cle;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    cle.NumeroMatiere = ANumeroMatiere;
    cle.NumeroEleve = ANumeroEleve;
    return IndexCle()->ChercherPremier(cle);
}

void TXiRelationMetaMatiereEleve::ListerRelationsDEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) const {
    TypeRelationMetaMatiereEleve cle;
    cle.NumeroEleve = ANumeroEleve;
    ANumeros = IndexEleve()->ChercherNumeros(cle, 1);
}

void TXiRelationMetaMatiereEleve::ListerRelationsDeMatiere(uint32_t ANumeroMatiere,
                                                           TCardinalDynArray& ANumeros) const {
    TypeRelationMetaMatiereEleve cle;
    cle.NumeroMatiere = ANumeroMatiere;
    ANumeros = IndexMatiere()->ChercherNumeros(cle, 1);
}

void TXiRelationMetaMatiereEleve::ListerRelationsDeMetaMatiere(uint32_t ANumeroMetaMatiere,
                                                               TCardinalDynArray& ANumeros) const {
    TypeRelationMetaMatiereEleve cle;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    ANumeros = IndexMetaMatiereServiceEleve()->ChercherNumeros(cle, 1);
}

// The key's student is its last field: the relations of one meta-subject are
// narrowed by the index, then filtered on the student.
void TXiRelationMetaMatiereEleve::ListerRelationsDeMetaMatiereEtEleve(uint32_t ANumeroMetaMatiere,
                                                                      uint32_t ANumeroEleve,
                                                                      TCardinalDynArray& ANumeros) const {
    TypeRelationMetaMatiereEleve cle;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    std::vector<uint32_t> numeros;
    for (uint32_t n : IndexCle()->ChercherNumeros(cle, 1))
        if (Contenu(n)->NumeroEleve == ANumeroEleve)
            numeros.push_back(n);
    ANumeros = TCardinalDynArray(std::span<const uint32_t>(numeros));
}

void TXiRelationMetaMatiereEleve::ListerMetaMatieresDEleveEtMatiere(uint32_t ANumeroEleve, uint32_t ANumeroMatiere,
                                                                    TCardinalDynArray& ANumerosMetaMatieres) const {
    std::vector<uint32_t> numeros;
    for (uint32_t n : IndexCle()->Numeros()) {
        const TypeRelationMetaMatiereEleve* r = Contenu(n);
        if (r->NumeroEleve == ANumeroEleve && r->NumeroMatiere == ANumeroMatiere)
            numeros.push_back(r->NumeroMetaMatiere);
    }
    ANumerosMetaMatieres = TCardinalDynArray(std::span<const uint32_t>(numeros));
}

} // namespace vsm
