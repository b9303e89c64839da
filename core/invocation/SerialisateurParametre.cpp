#include "core/invocation/SerialisateurParametre.h"

#include "core/invocation/SerialisationGenerique.h"
#include "core/meta/Formatter.h"

namespace vsm {

namespace {
[[noreturn]] void Abstrait() { throw EAbstractError(QStringLiteral("Erreur abstraite")); }
} // namespace

void TSerialisateurParametre::DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) {
    if (!AConteneur)
        return;
    ReinitialiserMemoire(AConteneur->AdresseValeur(), ALibererValeur);
    delete AConteneur;
}

void TSerialisateurParametre::TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
    Bloc(AFormatter, "Classe", [&] { AFormatter->EcrireChaine(QString::fromLatin1(ClasseSerialisable()->Nom)); });
}

TConteneurParametre* TSerialisateurParametre::CreerConteneur(const QString&) { Abstrait(); }
void TSerialisateurParametre::CopierMemoire(const void*, void*, bool) { Abstrait(); }
void TSerialisateurParametre::ReinitialiserMemoire(void*, bool) { Abstrait(); }
void TSerialisateurParametre::ConteneurVersFormateur(TConteneurParametre*, IFormatter*, bool) { Abstrait(); }
void TSerialisateurParametre::FormateurVersConteneur(TConteneurParametre*, IFormatter*, bool) { Abstrait(); }
int32_t TSerialisateurParametre::TailleMemoire() { Abstrait(); }

TSerialisateurParametre* ObjetSerialisateur(ISerialisateurParametre* ASerialisateur) {
    return dynamic_cast<TSerialisateurParametre*>(ObjetDe(ASerialisateur));
}

void ErreurLectureFlux() { throw Exception(TexteErreurLecture()); }

} // namespace vsm
