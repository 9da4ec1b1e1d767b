#!/usr/bin/perl
# Guestbook: shows the entries and adds the one the visitor sends from the form.
# Safe to put on a server: it caps what it accepts and stores, escapes every value it
# shows, starts no other program and sends no mail.
use strict;
use warnings;
use Fcntl qw(:flock O_RDWR O_CREAT);

my $BOOK        = 'guestbook.txt';   # one entry a line; the web server must be able to write it
my $MAX_INPUT   = 4096;              # bytes accepted from one form
my $MAX_NAME    = 60;                # characters kept of a name
my $MAX_MESSAGE = 1000;              # characters kept of a message
my $MAX_ENTRIES = 200;               # entries kept; the oldest go first

sub escape_html {
    my ($text) = @_;
    $text =~ s/&/&amp;/g;
    $text =~ s/</&lt;/g;
    $text =~ s/>/&gt;/g;
    $text =~ s/"/&quot;/g;
    $text =~ s/'/&#39;/g;
    return $text;
}

sub form_fields {
    my %fields;
    my $method = $ENV{REQUEST_METHOD} || 'GET';
    return %fields unless $method eq 'POST';
    my $length = $ENV{CONTENT_LENGTH} || 0;
    return %fields if $length !~ /^\d+$/ || $length > $MAX_INPUT;
    my $data = '';
    read(STDIN, $data, $length);
    for my $pair (split /&/, $data) {
        my ($key, $value) = split /=/, $pair, 2;
        next unless defined $value;
        for ($key, $value) { tr/+/ /; s/%([0-9A-Fa-f]{2})/chr(hex($1))/ge; }
        $value =~ s/[\r\n\t]+/ /g;           # one entry stays one line
        $value =~ s/[\x00-\x1f\x7f]//g;
        $fields{$key} = $value;
    }
    return %fields;
}

my %form = form_fields();
my $name    = substr($form{name}    // '', 0, $MAX_NAME);
my $message = substr($form{message} // '', 0, $MAX_MESSAGE);

sysopen(my $fh, $BOOK, O_RDWR | O_CREAT, 0644) or die "cannot open the guestbook\n";
flock($fh, LOCK_EX) or die "cannot lock the guestbook\n";
my @entries = <$fh>;
chomp @entries;
if ($name ne '' && $message ne '') {
    push @entries, "$name\t$message";
    splice(@entries, 0, @entries - $MAX_ENTRIES) if @entries > $MAX_ENTRIES;
    seek($fh, 0, 0);
    truncate($fh, 0);
    print $fh "$_\n" for @entries;
}
close($fh);

print "Content-Type: text/html; charset=ISO-8859-1\r\n\r\n";
print "<HTML><HEAD><TITLE>Guestbook</TITLE></HEAD><BODY>\n<H1>Guestbook</H1>\n";
for my $entry (reverse @entries) {
    my ($who, $what) = split /\t/, $entry, 2;
    print '<P><B>', escape_html($who // ''), '</B> wrote:<BR>', escape_html($what // ''), "</P>\n";
}
print <<'FORM';
<FORM METHOD="POST">
Name: <INPUT TYPE="text" NAME="name" SIZE="30" MAXLENGTH="60"><BR>
Message:<BR><TEXTAREA NAME="message" ROWS="5" COLS="40"></TEXTAREA><BR>
<INPUT TYPE="submit" VALUE="Sign the guestbook">
</FORM>
</BODY></HTML>
FORM
