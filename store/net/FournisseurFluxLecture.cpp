#include "store/net/FournisseurFluxLecture.h"

#include "core/meta/Flux.h"
#include "store/net/NetBase.h"
#include "store/xi/ExceptionsNet.h"

namespace vsm {

TFournisseurFluxLecture::~TFournisseurFluxLecture() = default;

void TFournisseurFluxLecture::Preparer(TNetBase* ANetBase) {
    IFichierNetBase* fichier = ANetBase->Fichier();
    TFluxMemoire flux;
    Remplir(ANetBase, &flux);
    // The copy takes the open file's place; the file set's lock stays held by
    // the base the whole time.
    fichier->SetFichierReseau(new TFichierReseau(flux.Octets()));
    fichier->GetFichierReseau()->Flux()->SetPosition(0);
    FFichierRemplace = true;
}

void TFournisseurFluxLecture::Terminer(TNetBase* ANetBase) {
    if (!FFichierRemplace)
        return;
    FFichierRemplace = false;
    IFichierNetBase* fichier = ANetBase->Fichier();
    fichier->SetFichierReseau(nullptr);
    if (ANetBase->ModeOuverture() != GOF_Aucun && fichier->Existe()) {
        IPtr<IErreur> e;
        fichier->Ouvrir(ANetBase->ModeOuverture(), true, e);
    }
}

void TFournisseurFluxLectureFichiersVerrouilles::Remplir(TNetBase* ANetBase, TFlux* AFlux) {
    IFichierNetBase* fichier = ANetBase->Fichier();
    TFichierReseau* ouvert = fichier ? fichier->GetFichierReseau() : nullptr;
    if (!ouvert)
        throw EExceptionLectureFichier(
            Creer<TErreur>(QStringLiteral("Fichier %1 non verrouillé").arg(fichier ? fichier->GetChemin() : QString()))
                ->InterfaceResultat());
    TFlux* source = ouvert->Flux();
    const int64_t taille = source->Size();
    source->SetPosition(0);
    if (AFlux->CopierDepuis(*source, taille) != taille)
        throw EExceptionLectureFichier();
}

void TFournisseurFluxLectureFluxAgglomere::Remplir(TNetBase*, TFlux* AFlux) {
    IPtr<IBinaryFormatter> b = Supports<IBinaryFormatter>(FFormatter);
    if (!b)
        throw EExceptionLectureFichier();
    try {
        b->LireFlux(AFlux);
    } catch (const EExceptionNet&) {
        throw;
    } catch (const Exception& e) {
        throw EExceptionLectureFichier(Creer<TErreur>(e.Message())->InterfaceResultat());
    }
}

} // namespace vsm
