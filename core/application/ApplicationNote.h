#pragma once
// The grades level of the application: creates the event journals and
// declares their categories.

#include "core/application/ApplicationCommuneGraphique.h"

namespace vsm {

constexpr TChaineRessource RS_CategorieSauvegarde{"RS_CategorieSauvegarde", u"Sauvegarde"};
constexpr TChaineRessource RS_CategorieArchivage{"RS_CategorieArchivage", u"Archivage"};
constexpr TChaineRessource RS_CategorieBase{"RS_CategorieBase", u"Base de données"};
constexpr TChaineRessource RS_CategorieAntiVirus{"RS_CategorieAntiVirus", u"Anti-virus"};
constexpr TChaineRessource RS_CategorieSecurite{"RS_CategorieSecurite", u"Sécurité"};

class TApplicationNote : public TApplicationCommuneGraphique {
public:
    // Registers the journals (TJournaux) as IJournauxEvenements.
    void Initialiser() override;
    // Creates both journals and declares the six categories on them.
    void Preparer() override;
    void Finaliser() override;
};

} // namespace vsm
