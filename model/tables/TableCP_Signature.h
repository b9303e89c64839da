#pragma once
// Signature images printed on documents, common to every product of the
// family. Names are unique; at most one signature is the built-in principal
// one, which the origin index finds.

#include "model/tables/decl/MailsEtSMSEnvoyes.h"

namespace vsm {

class TXiSignatureCP : public TXiSignatureCP_Base {
public:
    using TXiSignatureCP_Base::TXiSignatureCP_Base;

    // 0 when no signature has that name.
    uint32_t ChercherParLibelle(const QString& ALibelle) const;
    // The built-in signature of that origin; 0 for the user origin or when absent.
    uint32_t GetNumeroParOrigine(TypeOrigineCreationEntete AOrigine);

protected:
    TypeModeIndexation DeclIndexOrigineCreation(const TypeSignatureCP& AArticle) override;
};

} // namespace vsm
