#include "model/tables/TableAmb_RelationDocumentJointTAF.h"

#include "core/containers/ListeCardinal.h"

namespace vsm {

void TXiRelationDocumentJointTAF::GetNumerosDeElement(uint32_t ANumeroElement, TypeGenreElementCDT AGenre,
                                                      TCardinalDynArray& ANumeros) const {
    TypeRelationDocumentJointTAF cle;
    cle.GenreElementCDT = AGenre;
    cle.NumeroElementCDT = ANumeroElement;
    ANumeros = FIndexElement->ChercherNumeros(cle, 2);
}

void TXiRelationDocumentJointTAF::GetNumerosDuDocument(uint32_t ANumeroDocumentJoint,
                                                       TCardinalDynArray& ANumeros) const {
    TypeRelationDocumentJointTAF cle;
    cle.NumeroDocumentJoint = ANumeroDocumentJoint;
    ANumeros = FIndexDocumentElement->ChercherNumeros(cle, 1);
}

void TXiRelationDocumentJointTAF::GetDocumentsDeElement(uint32_t ANumeroElement, TypeGenreElementCDT AGenre,
                                                        TCardinalDynArray& ANumeros) const {
    TCardinalDynArray relations;
    GetNumerosDeElement(ANumeroElement, AGenre, relations);
    TypeListeCardinal documents;
    for (uint32_t n : relations) {
        const uint32_t document = Contenu(n)->NumeroDocumentJoint;
        if (document != 0 && !documents.Contains(document))
            documents.Append(document);
    }
    ANumeros = documents.Items();
}

} // namespace vsm
