#pragma once
// The people summoned to a class council, each under a role (president,
// student, guardian, other staff member) that also says in which table the
// person is found: the president is a member of the staff, not a teacher.
// A person is summoned once to a council, and a council has one president.

#include "model/tables/decl/ConseilsDeClasse.h"

namespace vsm {

class TXiConvocationConseil : public TXiConvocationConseil_Base {
public:
    using TXiConvocationConseil_Base::TXiConvocationConseil_Base;

    // 0 when none.
    uint32_t GetNumeroConvocation(TypeGenreConvocationConseil AGenre, uint32_t ANumeroConvoque,
                                  uint32_t ANumeroConseil) const;
    bool ChercherConvocation(TypeGenreConvocationConseil AGenre, uint32_t ANumeroConvoque, uint32_t ANumeroConseil,
                             uint32_t& ANumero) const;
    // The council's convocations by role (president first), each role by number.
    TCardinalDynArray GetNumerosConvocationsDeConseil(uint32_t ANumeroConseil) const;
    TCardinalDynArray GetNumerosConvocationsDeConseilParGenre(uint32_t ANumeroConseil,
                                                              TypeGenreConvocationConseil AGenre) const;
    // The person's convocations, by council number.
    TCardinalDynArray GetNumerosConvocationsDeConvoque(uint32_t ANumeroConvoque,
                                                       TypeGenreConvocationConseil AGenre) const;
    // The same, limited to the councils of that session.
    TCardinalDynArray GetNumerosConvocationsDeConvoqueDansSession(uint32_t ANumeroSession, uint32_t ANumeroConvoque,
                                                                  TypeGenreConvocationConseil AGenre) const;

protected:
    // The president is unique per council; the other roles may repeat.
    TypeModeIndexation DeclIndexConseilGenre(const TypeConvocationConseil& AArticle) override {
        return AArticle.GenreConvoque == GCC_President ? modeUnique : modeNonUnique;
    }
};

} // namespace vsm
