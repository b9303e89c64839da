#include "model/tables/TableAmb_ConvocationConseil.h"

#include "model/tables/TableAmb_ConseilDeClasse.h"

namespace vsm {

uint32_t TXiConvocationConseil::GetNumeroConvocation(TypeGenreConvocationConseil AGenre, uint32_t ANumeroConvoque,
                                                     uint32_t ANumeroConseil) const {
    TypeConvocationConseil cle;
    cle.GenreConvoque = AGenre;
    cle.NumeroConvoque = ANumeroConvoque;
    cle.NumeroConseil = ANumeroConseil;
    return FIndexConvoque->ChercherPremier(cle, 3);
}

bool TXiConvocationConseil::ChercherConvocation(TypeGenreConvocationConseil AGenre, uint32_t ANumeroConvoque,
                                                uint32_t ANumeroConseil, uint32_t& ANumero) const {
    ANumero = GetNumeroConvocation(AGenre, ANumeroConvoque, ANumeroConseil);
    return ANumero != 0;
}

TCardinalDynArray TXiConvocationConseil::GetNumerosConvocationsDeConseil(uint32_t ANumeroConseil) const {
    TypeConvocationConseil cle;
    cle.NumeroConseil = ANumeroConseil;
    return FIndexConseilGenre->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiConvocationConseil::GetNumerosConvocationsDeConseilParGenre(
    uint32_t ANumeroConseil, TypeGenreConvocationConseil AGenre) const {
    TypeConvocationConseil cle;
    cle.NumeroConseil = ANumeroConseil;
    cle.GenreConvoque = AGenre;
    return FIndexConseilGenre->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiConvocationConseil::GetNumerosConvocationsDeConvoque(uint32_t ANumeroConvoque,
                                                                          TypeGenreConvocationConseil AGenre) const {
    TypeConvocationConseil cle;
    cle.GenreConvoque = AGenre;
    cle.NumeroConvoque = ANumeroConvoque;
    return FIndexConvoque->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiConvocationConseil::GetNumerosConvocationsDeConvoqueDansSession(
    uint32_t ANumeroSession, uint32_t ANumeroConvoque, TypeGenreConvocationConseil AGenre) const {
    TypeListeCardinal trouvees;
    for (uint32_t n : GetNumerosConvocationsDeConvoque(ANumeroConvoque, AGenre)) {
        TypeConseilDeClasse conseil;
        if (FXiConseilDeClasse->LireArticleSiExiste(Contenu(n)->NumeroConseil, conseil) &&
            conseil.NumeroSession == ANumeroSession)
            trouvees.Append(n);
    }
    return trouvees.Items();
}

} // namespace vsm
