#pragma once
// The stored form of the subjects taught in each MEF
// (model/stored/decl/MatieresMEFEtGEP.toml).
//
// A relation may be the mother of sub-service relations: a mother names
// itself as its mother, a daughter names its mother. The file marks a mother
// with a flag and stores its own ident as its mother's. While a base file is
// read the stored mother ident is not translated: a mother becomes its own
// mother once stored, and a daughter gets its mother from the relation
// between subject-MEF relations that names it. A record replayed or received
// as a command translates the stored mother ident.

#include "model/stored/decl/MatieresMEFEtGEP.h"

namespace vsm {

class TNetRelationMatiereMEF : public TNetRelationMatiereMEF_Base {
public:
    using TNetRelationMatiereMEF_Base::TNetRelationMatiereMEF_Base;
    // A relation stored as a mother becomes its own mother.
    void ApresInsertionLecture(const void* ATampon, uint32_t ANumero, IPtr<IErreur>& AErreur,
                               void* AEnregistrement) override;

protected:
    void CompleterLecture(const TypeNetRelationMatiereMEF& ASource, TypeRelationMatiereMEF& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeRelationMatiereMEF& ASource, TypeNetRelationMatiereMEF& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
