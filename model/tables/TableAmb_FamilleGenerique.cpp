// The families of ready-made appreciations: one list per kind of
// appreciation, common to the school (no teacher) or owned by a teacher.

#include "model/tables/decl/Familles.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/ComparaisonLocale.h"
#include "platform/rtl/Encodages.h"

namespace vsm {

uint32_t TXiFamilleGenerique_Base::Chercher(TypeGenreFamilleGenerique AGenre, const QString& ALibelle,
                                            uint32_t AProfesseur) {
    TypeFamilleGenerique cle;
    cle.Genre = AGenre;
    cle.Libelle = ALibelle;
    cle.NumeroProfesseur = AProfesseur;
    return FIndexGenreLibelleNumeroProfesseur->ChercherPremier(cle);
}

TCardinalDynArray TXiFamilleGenerique_Base::ListerParProfesseur(uint32_t AProfesseur) {
    TypeFamilleGenerique cle;
    cle.NumeroProfesseur = AProfesseur;
    return FIndexNumeroProfesseur->ChercherNumeros(cle);
}

uint32_t TXiFamilleGenerique_Base::Rechercher(TypeGenreFamilleGenerique AGenre, const QString& ALibelle,
                                              bool ASansCasseNiAccents, uint32_t AProfesseur) {
    if (!ASansCasseNiAccents)
        return Chercher(AGenre, ALibelle, AProfesseur);
    // The label comes before the teacher in the index: the families of other
    // teachers (or the common one) whose label differs from this one only in
    // case or accents may come first. They are read past, up to the first
    // entry of another kind or another label.
    const QString libelle = Trim(ALibelle);
    TypeFamilleGenerique cle;
    cle.Genre = AGenre;
    cle.Libelle = TEncoding::ASCII()->GetString(TEncoding::ASCII()->GetBytes(ALibelle));
    cle.NumeroProfesseur = AProfesseur;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexGenreLibelleNumeroProfesseur, &cle, 0);
    TypeFamilleGenerique f;
    while (curseur.SuivantEtLire(&f) && f.Genre == AGenre &&
           ComparerSansCasseNiAccentsLocale(Trim(f.Libelle), libelle) == 0)
        if (f.NumeroProfesseur == AProfesseur)
            return curseur.FNumero;
    return 0;
}

} // namespace vsm
