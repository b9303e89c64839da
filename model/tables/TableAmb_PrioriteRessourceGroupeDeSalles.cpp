#include "model/tables/TableAmb_PrioriteRessourceGroupeDeSalles.h"

#include "model/tables/TableAmb_Salle.h"

namespace vsm {

void TXiPrioriteRessourceGroupeDeSalles_Base::GetNumerosParRessource(uint32_t ANumeroRessource,
                                                                     TypeGenreRessource AGenreRessource,
                                                                     TCardinalDynArray& ANumeros) {
    TypePrioriteRessourceGroupeDeSalles cle;
    cle.GenreRessource = AGenreRessource;
    cle.NumeroRessource = ANumeroRessource;
    ANumeros = FIndexRessource->ChercherNumeros(cle, 2);
}

void TXiPrioriteRessourceGroupeDeSalles_Base::GetNumerosParNumeroGroupeDeSalles(uint32_t ANumeroGroupe,
                                                                                TCardinalDynArray& ANumeros) {
    TypePrioriteRessourceGroupeDeSalles cle;
    cle.NumeroGroupeDeSalles = ANumeroGroupe;
    ANumeros = FIndexGroupePriorite->ChercherNumeros(cle, 1);
}

void TXiPrioriteRessourceGroupeDeSalles::InitialiserArticleVide(TypePrioriteRessourceGroupeDeSalles& AArticle) {
    TXiPrioriteRessourceGroupeDeSalles_Base::InitialiserArticleVide(AArticle);
    AArticle.GenreRessource = TypeGenreRessource::Classe;
}

void TXiPrioriteRessourceGroupeDeSalles::DeclarerReferences() {
    TXiPrioriteRessourceGroupeDeSalles_Base::DeclarerReferences();
    DeclarerReferenceParGenre(&TypeInfoTypeGenreRessource, false, false, QStringLiteral("GenreRessource"),
                              QStringLiteral("NumeroRessource"));
}

void TXiPrioriteRessourceGroupeDeSalles::DeclarerValeursInterdites() {
    TXiPrioriteRessourceGroupeDeSalles_Base::DeclarerValeursInterdites();
    DeclarerValeurInterdite(QStringLiteral("NumeroGroupeDeSalles"), XiSalle()->GetNumeroSalleParDefaut());
}

} // namespace vsm
