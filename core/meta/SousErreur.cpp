#include "core/meta/SousErreur.h"

namespace vsm {

namespace {

template <class E, class F>
void Ajouter(IResultat* ASousErreur, IPtr<E>& AErreur, F ATitre) {
    if (!ASousErreur)
        return;
    if (!AErreur) {
        IErreur* erreur = Creer<TErreur>(ATitre());
        AErreur = IPtr<E>(erreur);
    }
    AErreur->AjouterResultat(ASousErreur);
}

IPtr<IResultat> CommeResultat(IInterface* AObjet) { return AObjet ? Supports<IResultat>(AObjet) : IPtr<IResultat>(); }

} // namespace

void AjouterSousErreur(IResultat* ASousErreur, IPtr<IErreur>& AErreur, const QString& ATitre) {
    Ajouter(ASousErreur, AErreur, [&] { return ATitre; });
}

void AjouterSousErreur(IResultat* ASousErreur, IPtr<IResultat>& AErreur, const QString& ATitre) {
    Ajouter(ASousErreur, AErreur, [&] { return ATitre; });
}

void AjouterSousErreur(IInterface* ASousErreur, IPtr<IErreur>& AErreur, const QString& ATitre) {
    Ajouter(CommeResultat(ASousErreur).get(), AErreur, [&] { return ATitre; });
}

void AjouterSousErreur(IResultat* ASousErreur, IPtr<IErreur>& AErreur, const QString& AFormatTitre,
                       std::initializer_list<TVarRec> AArguments) {
    Ajouter(ASousErreur, AErreur, [&] { return Format(AFormatTitre, AArguments); });
}

void AjouterSousErreur(IResultat* ASousErreur, IPtr<IResultat>& AErreur, const QString& AFormatTitre,
                       std::initializer_list<TVarRec> AArguments) {
    Ajouter(ASousErreur, AErreur, [&] { return Format(AFormatTitre, AArguments); });
}

void AjouterSousErreur(IInterface* ASousErreur, IPtr<IErreur>& AErreur, const QString& AFormatTitre,
                       std::initializer_list<TVarRec> AArguments) {
    Ajouter(CommeResultat(ASousErreur).get(), AErreur, [&] { return Format(AFormatTitre, AArguments); });
}

} // namespace vsm
