#pragma once
// Letter templates, common to every product of the family. Each template's
// document is an external file; its kinds (category, addressee, origin) are
// plain integers here. The built-in templates registered with ProtegerArticle
// may be changed (label, document) but not removed.

#include "model/tables/decl/ModelesMessages.h"

namespace vsm {

class TXiLettreTypeCP : public TXiLettreTypeCP_Base {
public:
    using TXiLettreTypeCP_Base::TXiLettreTypeCP_Base;

    // The name under which a template's document is filed for a label: the
    // label, with every character a file name cannot hold (separators,
    // control characters, : * ? " < > |) replaced by "_"; never empty, "."
    // or "..", so that it stays inside its folder.
    static void NomFichierDeLibelle(const QString& ALibelle, QString& ANom);

    // Under the label index (case ignored), whatever their addressee.
    void GetNumerosParLibelle(const QString& ALibelle, TCardinalDynArray& ANumeros) const;
    // The first template of ALettre's label in label-index order; 0 when none.
    uint32_t ChercherParLibelle(const TypeLettreTypeCP& ALettre) const;
    // The templates whose follow-up is AIdent, in article order.
    void GetNumerosParIdentLettreTypeSuivante(uint32_t AIdent, TCardinalDynArray& ANumeros) const;
    // The templates of that addressee kind and category, in label order, then article order.
    void GetNumerosParValeursGenreEtCategorie(int32_t AGenre, int32_t ACategorie, TCardinalDynArray& ANumeros) const;
    // Empty for a missing template.
    void GetLibelle(uint32_t ANumero, QString& ALibelle) const;
};

} // namespace vsm
