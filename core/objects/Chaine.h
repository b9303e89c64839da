#pragma once
// String operations shared by the whole program. "Blank" means space or tab.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

namespace vsm {

class TEncoding;

inline constexpr char16_t Chaine_RS_TableauChainesMalForme[] = u"Chaîne de caractères tronquée";

namespace Chaine {

bool CaracteresEgauxSansCasse(QChar A, QChar B);
// The text followed by spaces up to ALargeur characters.
QString CompleterAvecEspaces(const QString& ATexte, int ALargeur);
// Removes every occurrence of each character of ACaracteres.
void SupprimerCaracteres(QString& ATexte, const QString& ACaracteres);
void GarderChiffres(QString& ATexte);
// The text before the first AMarqueur (all of it when absent), then ASuite.
QString RemplacerSuite(const QString& ATexte, const QString& AMarqueur, const QString& ASuite);
// Remove the blanks at the start, the end or both; answer how many went.
int SupprimerBlancsDebut(QString& ATexte);
int SupprimerBlancsFin(QString& ATexte);
int SupprimerBlancs(QString& ATexte);
void RemplirAvecCaractere(QString& ATexte, QChar ACaractere);
// ATete = the text before the first separator, ATexte = the rest after it;
// without separator ATete takes the whole text and ATexte becomes empty.
void ExtraireJusquA(QString& ATexte, QChar ASeparateur, QString& ATete);
void ExtraireJusquAChaine(QString& ATexte, const QString& ASeparateur, QString& ATete);
bool EstChiffre(QChar ACaractere);
bool ContientCaractere(QChar ACaractere, const QString& ATexte);
void AjouterAvecSeparateur(QString& ATexte, const QString& AAjout, const QString& ASeparateur);
void AjouterLigne(QString& ATexte, const QString& AAjout);
// At most AMaximum parts (the last keeps the rest); 0 gives none, a negative
// maximum no limit; an empty text gives one empty part.
QStringList Decouper(const QString& ATexte, const QString& ASeparateur, int AMaximum);
QString PremiereLettreMajuscule(const QString& ATexte);
// Locale comparisons (-1, 0, 1); AOptions are the CL_ flags of the locale comparison.
int ComparerAvecOptions(const QString& A, const QString& B, uint32_t AOptions);
int ComparerSansCasseNiAccents(const QString& A, const QString& B);
// Each character equal to the separator or the escape is preceded by the
// escape; every string (the last one too) is followed by the separator.
QString JoindreAvecEchappement(const QStringList& AChaines, QChar ASeparateur, QChar AEchappement);
// The inverse; raises Exception "Chaîne de caractères tronquée" on a text
// whose last element is not ended or that ends with an escape.
QStringList SeparerAvecEchappement(const QString& ATexte, QChar ASeparateur, QChar AEchappement);
// Frees an encoding unless it is a shared standard one; sets it to null.
void LibererEncodage(TEncoding*& AEncodage);
// The encoding announced by the buffer's byte-order mark, else ADefaut;
// answers the length of the mark.
int DetecterEncodage(const QByteArray& ATampon, TEncoding*& AEncodage, TEncoding* ADefaut);
// The text through the encoding and back: what it cannot hold is replaced.
QString ConvertirParEncodage(const QString& ATexte, TEncoding* AEncodage);
bool ContientNonAscii(const QString& ATexte);
// An ASCII file name: through the ASCII encoding, spaces to "_", then the
// characters ?*,"~/\<>:| (and control characters) removed.
QString ConvertirEnNomFichierAscii(const QString& ATexte);
// AGenre 1: lower case; 3: lower case then ASCII; otherwise unchanged.
QString ConvertirCasse(const QString& ATexte, int AGenre);

} // namespace Chaine

} // namespace vsm
