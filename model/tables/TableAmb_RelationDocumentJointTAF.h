#pragma once
// Which document is attached to which lesson content or homework; a document
// is attached once to an element.

#include "model/tables/Type_LienExterne.h"

namespace vsm {

class TXiRelationDocumentJointTAF : public TXiRelationDocumentJointTAF_Base {
public:
    using TXiRelationDocumentJointTAF_Base::TXiRelationDocumentJointTAF_Base;

    // The attachments of one element, by number.
    void GetNumerosDeElement(uint32_t ANumeroElement, TypeGenreElementCDT AGenre, TCardinalDynArray& ANumeros) const;
    void GetNumerosDuContenu(uint32_t ANumeroContenu, TCardinalDynArray& ANumeros) const {
        GetNumerosDeElement(ANumeroContenu, tGECDT_ContenuDeCours, ANumeros);
    }
    void GetNumerosDuTravailAFaire(uint32_t ANumeroTravailAFaire, TCardinalDynArray& ANumeros) const {
        GetNumerosDeElement(ANumeroTravailAFaire, tGECDT_TravailAFaire, ANumeros);
    }
    // The attachments of one document, by kind, then element.
    void GetNumerosDuDocument(uint32_t ANumeroDocumentJoint, TCardinalDynArray& ANumeros) const;
    // The documents attached to one element, each once, in the order first met.
    void GetDocumentsDeElement(uint32_t ANumeroElement, TypeGenreElementCDT AGenre, TCardinalDynArray& ANumeros) const;
};

} // namespace vsm
