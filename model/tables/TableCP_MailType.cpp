#include "model/tables/TableCP_MailType.h"

namespace vsm {

void TXiMailTypeCP::ListerParCategorieCP(int32_t ACategorie, TCardinalDynArray& ANumeros) const {
    TypeMailTypeCP cle;
    cle._Categorie = ACategorie;
    ANumeros = FIndexCategorieLibelle->ChercherNumeros(cle, 1);
}

} // namespace vsm
