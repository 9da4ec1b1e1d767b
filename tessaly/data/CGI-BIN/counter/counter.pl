#!/usr/bin/perl
# Hit counter: counts the visits of a page and writes the count as a small piece of text.
# Use it from a page with server-side includes:  <!--#exec cgi="/cgi-bin/counter.pl" -->
# or as a script of its own. It reads no input, starts no other program and sends no mail.
use strict;
use warnings;
use Fcntl qw(:flock O_RDWR O_CREAT);

my $COUNT_FILE = 'counter.txt';   # the web server must be able to write it
my $MAX_COUNT  = 999_999_999;     # the count stops growing here

sysopen(my $fh, $COUNT_FILE, O_RDWR | O_CREAT, 0644) or die "cannot open the count\n";
flock($fh, LOCK_EX) or die "cannot lock the count\n";
my $count = <$fh> // 0;
$count = 0 unless $count =~ /^(\d{1,9})\s*$/;
$count = $1 // 0;
$count++ if $count < $MAX_COUNT;
seek($fh, 0, 0);
truncate($fh, 0);
print $fh "$count\n";
close($fh);

print "Content-Type: text/html\r\n\r\n";
print "You are visitor number $count.\n";
