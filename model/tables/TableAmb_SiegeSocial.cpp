#include "model/tables/TableAmb_SiegeSocial.h"

#include "model/tables/TableAmb_Coordonnees.h"

namespace vsm {

void TXiSiegeSocial::LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const {
    const TypeSiegeSocial* s = Contenu(ANumero);
    if (s && FXiCoordonnees->LireArticleSiExiste(s->NumeroCoordonnees, ACoordonnees))
        return;
    FXiCoordonnees->InitialiserArticle(ACoordonnees);
}

} // namespace vsm
