#include "model/stored/NetTableAmb_CopieUtilisateur.h"

#include "model/tables/I_GestionBaseUtilisateurs.h"
#include "model/tables/TableUTI_GroupeUtilisateurs.h"
#include "model/tables/TableUTI_Utilisateur.h"

namespace vsm {

namespace {

// The original of that identity, 0 when the users base lacks it.
template <class TXi>
uint32_t NumeroOriginal(TXi* ATable, uint32_t AIdent) {
    return ATable && AIdent != 0 ? ATable->NumeroDIdent(AIdent) : 0;
}

template <class TXi>
uint32_t IdentOriginal(TXi* ATable, uint32_t ANumero) {
    return ATable && ANumero != 0 && ATable->Contenu(ANumero) ? ATable->IdentDeNumero(ANumero) : 0;
}

void LireCopieUtilisateur(uint32_t AIdentOriginal, TypeCopieUtilisateur& ADestination, uint8_t AGenre) {
    TXiUtilisateur* utilisateurs = I_GestionBaseUtilisateurs::GetTableUtilisateurs();
    ADestination.NumeroOriginal = NumeroOriginal(utilisateurs, AIdentOriginal);
    if (AGenre != GenreConversionCreation || ADestination.NumeroOriginal == 0)
        return;
    const TypeUtilisateur* original = utilisateurs->Contenu(ADestination.NumeroOriginal);
    if (!original || original->Nom != ADestination.Nom || original->Prenom != ADestination.Prenom)
        ADestination.NumeroOriginal = 0;
}

} // namespace

void TNetCopieGroupeUtilisateur::CompleterLecture(const TypeNetCopieGroupeUtilisateur& ASource,
                                                  TypeCopieGroupeUtilisateur& ADestination, IPtr<IErreur>&,
                                                  uint8_t AGenre) {
    TXiGroupeUtilisateurs* groupes = I_GestionBaseUtilisateurs::GetTableGroupesUtilisateurs();
    ADestination.NumeroOriginal = NumeroOriginal(groupes, ASource.IdentOriginal);
    if (AGenre != GenreConversionCreation || ADestination.NumeroOriginal == 0)
        return;
    const TypeGroupeUtilisateurs* original = groupes->Contenu(ADestination.NumeroOriginal);
    if (!original || original->Nom != ADestination.Nom)
        ADestination.NumeroOriginal = 0;
}

void TNetCopieGroupeUtilisateur::CompleterEcriture(const TypeCopieGroupeUtilisateur& ASource,
                                                   TypeNetCopieGroupeUtilisateur& ADestination, IPtr<IErreur>&,
                                                   uint8_t) {
    ADestination.IdentOriginal =
        IdentOriginal(I_GestionBaseUtilisateurs::GetTableGroupesUtilisateurs(), ASource.NumeroOriginal);
}

void TNetCopieUtilisateur::CompleterLecture(const TypeNetCopieUtilisateur& ASource,
                                            TypeCopieUtilisateur& ADestination, IPtr<IErreur>&, uint8_t AGenre) {
    LireCopieUtilisateur(ASource.IdentOriginal, ADestination, AGenre);
}

void TNetCopieUtilisateur::CompleterEcriture(const TypeCopieUtilisateur& ASource,
                                             TypeNetCopieUtilisateur& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.IdentOriginal =
        IdentOriginal(I_GestionBaseUtilisateurs::GetTableUtilisateurs(), ASource.NumeroOriginal);
}

void TNetCopieUtilisateurAvant22_0_0::CompleterLecture(const TypeNetCopieUtilisateurAvant22_0_0& ASource,
                                                       TypeCopieUtilisateur& ADestination, IPtr<IErreur>&,
                                                       uint8_t AGenre) {
    LireCopieUtilisateur(ASource.IdentOriginal, ADestination, AGenre);
}

} // namespace vsm
