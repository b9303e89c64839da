#include "model/tables/TableAmb_LettreType.h"

#include "model/tables/TableCP_FichierExterne.h"

namespace vsm {

void TXiLettreType::GetRepertoireModeles(QString& ARepertoire) {
    ARepertoire = FXiFichierExterne->GetRepertoireRacine(GenreFichierExterneLettresTypes);
}

void TXiLettreType::GetNumerosParGenreEtCategorie(TypeGenreIndividuMessage AGenre, TypeCategorieMessage ACategorie,
                                                  TCardinalDynArray& ANumeros) const {
    GetNumerosParValeursGenreEtCategorie(int32_t(GenreIndividuMessageVersCardinal(AGenre)),
                                         int32_t(CategorieMessageVersCardinal(ACategorie)), ANumeros);
}

TypeCategorieMessage TXiLettreType::GetCategorie(const TypeLettreTypeCP& ALettre) {
    return CategorieMessageDeValeur(ALettre._Categorie);
}

TypeCategorieMessage TXiLettreType::GetCategorieDeNumero(uint32_t ANumero) const {
    return CategorieMessageDeValeur(GetValeurCategorie(ANumero));
}

TypeGenreIndividuMessage TXiLettreType::GetGenreDestinataire(const TypeLettreTypeCP& ALettre) {
    return GenreIndividuMessageDeValeur(ALettre._GenreDestinataire);
}

TypeGenreIndividuMessage TXiLettreType::GetGenreDestinataireDeNumero(uint32_t ANumero) const {
    return GenreIndividuMessageDeValeur(GetValeurGenreDestinataire(ANumero));
}

bool TXiLettreType::Extraire(std::span<const uint32_t> ANumeros, bool AValeur) {
    bool ok = true;
    TypeLettreTypeCP lettre;
    for (uint32_t n : ANumeros) {
        if (!ok)
            break;
        if (!LireArticleSiExiste(n, lettre)) {
            ok = false;
            continue;
        }
        lettre.EstExtrait = AValeur;
        Modifier(n, lettre);
    }
    return ok;
}

bool TXiLettreType::ExtraireTous(bool AValeur) {
    const TCardinalDynArray numeros = Numeros();
    return Extraire(numeros, AValeur);
}

} // namespace vsm
