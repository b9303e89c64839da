#pragma once
// The competences (items) of the framework, each in one element of a pillar.
// Each carries a GUID of its own (IdCompetence) by which imports recognise it.

#include "model/tables/TableAmb_ElementPilierDeCompetence.h"

namespace vsm {

// Equal when every field but DepuisXML is: the import rewrites a stored
// competence only when it differs from the read one.
bool operator==(const TypeCompetence& A, const TypeCompetence& B);

class TXiCompetence : public TXiCompetence_Base {
public:
    using TXiCompetence_Base::TXiCompetence_Base;

    // 0 when none; an empty AIdLPC is not looked up.
    uint32_t ChercherParElementEtOrdre(uint32_t AElement, int32_t AOrdre);
    uint32_t ChercherParIdCompetence(const QString& AIdCompetence);
    uint32_t ChercherParIdLPC(const QString& AIdLPC);
    // The competences of an element by order, by reference code (equal codes by number).
    void ListerParElement(uint32_t AElement, TCardinalDynArray& ANumeros);
    void ListerParElementParCode(uint32_t AElement, TCardinalDynArray& ANumeros);
    // The competences of each element of the pillar at the level, element after element.
    void ListerParPilierEtPalier(uint32_t APilier, uint32_t APalier, TCardinalDynArray& ANumeros);
    // The highest order among the element's competences; 0 when none.
    int32_t DernierOrdre(uint32_t AElement);
    // The pillar, the level of the competence's element; 0 when either is missing.
    uint32_t NumeroPilier(uint32_t ACompetence) const;
    uint32_t NumeroPalier(uint32_t ACompetence) const;
    // The element's reference code, "." and the next ident; EExceptionArticleInexistant
    // when the element does not exist. The code is not checked for uniqueness.
    QString NouveauCodeReference(uint32_t AElement) const;
    // A new GUID in its registry text form.
    static QString NouvelIdCompetence();

    // The element table's answer for the competence's element; False for a missing competence.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;

protected:
    TypeModeIndexation DeclIndexIdLPC(const TypeCompetence& AArticle) override;
};

} // namespace vsm
