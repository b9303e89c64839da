#include "core/invocation/AppelEmballe.h"

#include "core/meta/BinaryFormatter.h"
#include "core/meta/EncodageChaines.h"
#include "core/objects/ConcentrateurDInterface.h"

namespace vsm {

namespace {

IPtr<TBinaryFormatter> Formateur(TFlux* AFlux, IContexteSerialisation* AContexte) {
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(EncodageUTF8(), true, AFlux, false));
    f->SetContexte(IPtr<IContexteSerialisation>(AContexte));
    return f;
}

[[noreturn]] void PlaceManquante(const TInfoParametreServiceInvocable* AParametre) {
    throw EInvalidOperation(
        QStringLiteral("Erreur interne : le paramètre %1 n'a pas de valeur dans l'appel").arg(AParametre->Nom()));
}

} // namespace

std::vector<void*> PileDeTrame(const TInfoMethodeServiceInvocable* AMethode, const TTrameAppel& ATrame) {
    std::vector<void*> pile(size_t(std::max(AMethode->TailleBloc(), 8) / 4), nullptr);
    for (int32_t i = 0; i < AMethode->NombreParametres(); ++i) {
        TInfoParametreServiceInvocable* p = AMethode->IEmeInfoParametre(i);
        const int32_t argument = AMethode->IndiceArgument(i);
        void* adresse = argument == -1 ? ATrame.Resultat : argument >= 0 ? ATrame.Arguments[argument] : nullptr;
        if (p->Offset() >= 0 && p->Offset() / 4 < int32_t(pile.size()))
            pile[size_t(p->Offset() / 4)] = adresse;
    }
    return pile;
}

TAppelEmballe::TAppelEmballe(TInfoMethodeServiceInvocable* AMethode, bool AProprietaireValeurs)
    : FMethode(AMethode), FProprietaireValeurs(AProprietaireValeurs) {
    try {
        for (int32_t i = 0; i < FMethode->NombreParametres(); ++i)
            FConteneurs.push_back(FMethode->IEmeInfoParametre(i)->CreerConteneurEx());
    } catch (...) {
        DetruireConteneurs();
        throw;
    }
}

TAppelEmballe::~TAppelEmballe() { DetruireConteneurs(); }

void TAppelEmballe::DetruireConteneurs() {
    for (size_t i = FConteneurs.size(); i-- > 0;)
        FMethode->IEmeInfoParametre(int32_t(i))->DetruireConteneurEx(FConteneurs[i], FProprietaireValeurs);
    FConteneurs.clear();
}

QByteArray TAppelEmballe::EmballerEntrees(void* APile, int32_t ATaillePile, IContexteSerialisation* AContexte) {
    TFluxMemoire flux;
    IPtr<TBinaryFormatter> f = Formateur(&flux, AContexte);
    for (int32_t i = 0; i < FMethode->NombreParametres(); ++i) {
        TInfoParametreServiceInvocable* p = FMethode->IEmeInfoParametre(i);
        if (!p->Modes().Contient(mpEntrant))
            continue;
        p->LireAutresParametresSurPileEx(APile, ATaillePile, FConteneurs[size_t(i)]);
        void* valeur = p->GetAdresseValeurSurPile(APile, ATaillePile);
        if (!valeur)
            PlaceManquante(p);
        p->CopierMemoireEx(valeur, FConteneurs[size_t(i)]->AdresseValeur(), false);
        p->ConteneurVersFormateurEx(FConteneurs[size_t(i)], f.get(), false);
    }
    return flux.Octets();
}

void TAppelEmballe::DeballerSorties(const QByteArray& AResultat, void* APile, int32_t ATaillePile,
                                    IContexteSerialisation* AContexte) {
    TFluxMemoire flux(AResultat);
    IPtr<TBinaryFormatter> f = Formateur(&flux, AContexte);
    for (int32_t i = FMethode->NombreParametres(); i-- > 0;) {
        TInfoParametreServiceInvocable* p = FMethode->IEmeInfoParametre(i);
        if (!p->Modes().Contient(mpSortant))
            continue;
        void* valeur = p->GetAdresseValeurSurPile(APile, ATaillePile);
        if (!valeur) {
            // No place for it (a result nobody asked for): read it and drop it.
            p->FormateurVersConteneurEx(FConteneurs[size_t(i)], f.get(), false);
            continue;
        }
        p->FormateurVersConteneurEx(FConteneurs[size_t(i)], f.get(), p->RetourSurPlace());
        p->CopierMemoireEx(FConteneurs[size_t(i)]->AdresseValeur(), valeur, true);
        p->EcrireAutresParametresSurPileEx(APile, ATaillePile, FConteneurs[size_t(i)]);
    }
}

QByteArray TAppelEmballe::Executer(const TDispatchInterface* ADispatch, IInterface* AImplementation, int32_t ANumero,
                                   const QByteArray& AArguments, IContexteSerialisation* AContexte) {
    if (!ADispatch || !AImplementation)
        throw EInvalidOperation(
            QStringLiteral("Erreur interne : aucun service ne peut exécuter l'opération %1").arg(FMethode->Nom()));
    {
        TFluxMemoire flux(AArguments);
        IPtr<TBinaryFormatter> f = Formateur(&flux, AContexte);
        for (int32_t i = 0; i < FMethode->NombreParametres(); ++i) {
            TInfoParametreServiceInvocable* p = FMethode->IEmeInfoParametre(i);
            if (p->Modes().Contient(mpEntrant))
                p->FormateurVersConteneurEx(FConteneurs[size_t(i)], f.get(), false);
        }
    }
    // The call of the language: each argument is its container's value.
    std::vector<void*> arguments;
    void* resultat = nullptr;
    for (int32_t i = 0; i < FMethode->NombreParametres(); ++i) {
        const int32_t argument = FMethode->IndiceArgument(i);
        if (argument == -1)
            resultat = FConteneurs[size_t(i)]->AdresseValeur();
        else if (argument >= 0) {
            if (size_t(argument) >= arguments.size())
                arguments.resize(size_t(argument) + 1, nullptr);
            arguments[size_t(argument)] = FConteneurs[size_t(i)]->AdresseValeur();
        }
    }
    arguments.push_back(nullptr);
    ADispatch->Rejouer(AImplementation, ANumero, TTrameAppel{arguments.data(), resultat});

    TFluxMemoire flux;
    IPtr<TBinaryFormatter> f = Formateur(&flux, AContexte);
    for (int32_t i = FMethode->NombreParametres(); i-- > 0;) {
        TInfoParametreServiceInvocable* p = FMethode->IEmeInfoParametre(i);
        if (p->Modes().Contient(mpSortant))
            p->ConteneurVersFormateurEx(FConteneurs[size_t(i)], f.get(), false);
    }
    return flux.Octets();
}

} // namespace vsm
