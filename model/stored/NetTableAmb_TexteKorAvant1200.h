#pragma once
// The long texts of grades files before 12 (model/stored/decl/TextesAnciens.toml):
// a table the base holds only when it reads such a file, and the lookup the
// older layouts of other tables make in it.

#include "model/stored/decl/TextesAnciens.h"

#include <QtCore/QString>

namespace vsm {

class TBaseXi;
class TNetBase;
class TNetXi;
class TXiClientServeur_;

// The texts by ident; not one of the school base's own tables.
class TXiTexteKorAvant1200 : public TXiTexte {
public:
    using TXiTexte::TXiTexte;
};

// Once the texts' stored form is chosen: a grades file before 12 gets the
// table of texts (once) and its stored form for "TEXTE"; every other base
// has none.
void ApresInstanciationTexteKorAvant1200(TNetBase* ANetBase, TNetXi* ANet);

// The text of that ident, for the record of ATableConvertie being converted;
// empty for 0, for an ident that names no text, or when the base holds no
// texts. A missing text is no error.
QString TexteKorAvant1200DIdent(TBaseXi* ABase, uint32_t AIdent, TXiClientServeur_* ATableConvertie);

} // namespace vsm
