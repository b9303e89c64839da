#pragma once
// The documents a teacher attaches to the homework book: each is a link (a
// web address or a stored file) owned by one teacher, whose published labels
// are distinct.

#include "model/tables/Type_LienExterne.h"

namespace vsm {

class TXiDocumentJoint : public TXiDocumentJoint_Base {
public:
    using TXiDocumentJoint_Base::TXiDocumentJoint_Base;

    // The teacher's documents, by published label.
    void GetNumerosDuProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros) const;
    // The relative folder of the teacher's stored documents: the teacher's
    // ident in decimal and a folder separator ("42/"). EExceptionArticleInexistant
    // for a missing teacher.
    QString GetRepertoireProfesseur(uint32_t ANumeroProfesseur) const;
    static bool EstDocumentFichier(const TypeDocumentJoint& ADocument) { return ADocument.LienExterne.EstUnFichier(); }
};

} // namespace vsm
